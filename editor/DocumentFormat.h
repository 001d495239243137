#pragma once

// How a document's text is stored on disk. New documents are UTF-8 with LF.
struct DocumentFormat {
    enum class Encoding { Utf8, Latin1 };
    enum class LineBreak { Lf, CrLf };

    Encoding encoding = Encoding::Utf8;
    LineBreak lineBreak = LineBreak::Lf;

    friend bool operator==(const DocumentFormat &, const DocumentFormat &) = default;
};
