#pragma once

#include <QString>

class QPrinter;

enum class PrintResult { Printed, NoContents, Failed };

// Prints the text (CR LF line ends) of the document with this caption on a printer the
// caller has set up (the print dialog is the window's): an 8 pt "Courier New" page with
// the header "Korvel - " + caption at the top, the lines unwrapped below it and "Page " + n
// at the bottom right, a new page only while lines remain. NoContents for an empty text,
// before anything reaches the printer; Failed when the printer refused a step.
PrintResult PrintDocument(QPrinter *printer, const QString &caption, const QString &text);
