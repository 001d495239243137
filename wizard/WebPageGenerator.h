#pragma once

#include "templates/CodeFormat.h"
#include "wizard/GeneratedDocument.h"

#include <QString>

#include <array>

// The Web Page tab's fields as typed. The colours are, in order, the page's background,
// text, hyperlink, visited link and active link colours.
struct WebPageFields {
    QString title;
    QString background;
    std::array<QString, 5> colors;
};

// The page skeleton, a Web document, its tags in the format's HTML case: the caret inside an
// empty title, else on the empty line of the body. A colour left blank leaves its attribute out.
// The title and the attribute values are escaped, so a page reads them back as typed.
GeneratedDocument GenerateWebPage(const WebPageFields &fields, const CodeFormat &format);
