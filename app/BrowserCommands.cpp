#include "app/BrowserCommands.h"

#include "editor/frmPad.h"
#include "platform/DefaultHandler.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>

namespace {

const QString Korvel = QStringLiteral("Korvel");
const QString DocumentationHost = QStringLiteral("https://docs.oracle.com");
const QString BrowserFailure = QStringLiteral("Korvel was unable to run your default web browser.\n");

// A Yes/No question without an icon; true for Yes.
bool OfferClipboard(QWidget *owner, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, Korvel, text, QMessageBox::Yes | QMessageBox::No, owner);
    return box.exec() == QMessageBox::Yes;
}

} // namespace

QString OnlineDocumentationAddress(bool Servlet)
{
    return DocumentationHost
           + (Servlet ? QStringLiteral("/products/servlet/2.2/javadoc/") : QStringLiteral("/j2se/1.5.0/docs/api/"));
}

void CopyToClipboard(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

void ShowOnlineHelp(QWidget *owner, bool Servlet)
{
    const QString address = OnlineDocumentationAddress(Servlet);
    if (modAPI::OpenWithDefaultHandler(address, QString()))
        return;
    const QString name = Servlet ? QStringLiteral("Servlet") : QStringLiteral("Java");
    if (OfferClipboard(owner,
                       BrowserFailure
                           + QStringLiteral("Would you like Korvel to place the URL on your clipboard so you can "
                                            "manually start the Online ")
                           + name + QStringLiteral(" Documentation?")))
        CopyToClipboard(address);
}

void ViewPage(frmPad &document)
{
    if (!document.HasFile() || document.Modified()) {
        const auto answer = QMessageBox::question(&document, Korvel,
                                                  QStringLiteral("Before you can view the page, the file must be saved.\n"
                                                                 "Save file now?"),
                                                  QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes || !document.Save() || !document.HasFile() || document.Modified())
            return;
    }
    const QString path = document.Caption();
    if (modAPI::OpenWithDefaultHandler(path, QString()))
        return;
    if (OfferClipboard(&document, BrowserFailure
                                     + QStringLiteral("Would you like Korvel to place the URL on your clipboard so you "
                                                      "can manually view the page?")))
        CopyToClipboard(path);
}
