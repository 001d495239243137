#pragma once

// How a document's text is stored on disk. New documents are UTF-8 with LF.
struct DocumentFormat {
    // The UTF-16 forms are read and written with their byte order mark.
    enum class Encoding { Utf8, Latin1, Utf16LittleEndian, Utf16BigEndian };
    enum class LineBreak { Lf, CrLf };

    Encoding encoding = Encoding::Utf8;
    LineBreak lineBreak = LineBreak::Lf;

    friend bool operator==(const DocumentFormat &, const DocumentFormat &) = default;
};
