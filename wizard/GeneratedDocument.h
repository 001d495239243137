#pragma once

#include <QString>

// What a generator of the New File dialog hands to the new document: its text (CR LF line
// ends, no final line break), the caret as the number of characters before it (a CR LF
// counts as two) and the environment code (0 Text, 1 Java, 2 Web).
struct GeneratedDocument {
    QString text;
    int caret = 0;
    int environment = 0;
};
