#pragma once

#include <QString>

// The address of the program's own web page, named in messages and the About box.
inline QString MakerWebPage()
{
    return QStringLiteral("https://korvel.example/");
}
