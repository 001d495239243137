#pragma once

#include <QString>

class QWidget;
class frmPad;

// Handing pages and documentation to the user's web browser, with the clipboard as the way
// out when no browser can be started.

// The address of the online Java (Servlet false) or Servlet API documentation.
QString OnlineDocumentationAddress(bool Servlet);

// Puts text on the clipboard as plain text, replacing what was there.
void CopyToClipboard(const QString &text);

// Opens the Servlet (true) or Java (false) documentation; on failure offers the address on
// the clipboard, in a question owned by owner.
void ShowOnlineHelp(QWidget *owner, bool Servlet);

// Opens document's saved file in the browser, asking to save it first when it is untitled or
// modified; on failure offers the path on the clipboard.
void ViewPage(frmPad &document);
