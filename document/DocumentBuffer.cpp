#include "document/DocumentBuffer.h"

#include <QClipboard>
#include <QGuiApplication>

DocumentBuffer::DocumentBuffer(const QString &text, QObject *parent)
    : EditBuffer(parent), document(new QTextDocument(this))
{
    document->setPlainText(text);
    document->clearUndoRedoStacks();
    cursor = QTextCursor(document);
    ConnectChangeNotice();
}

void DocumentBuffer::Cut()
{
    Copy();
    ReplaceSelection(QString());
}

void DocumentBuffer::Copy()
{
    if (SelLength() > 0)
        QGuiApplication::clipboard()->setText(SelText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void DocumentBuffer::Paste()
{
    ReplaceSelection(QGuiApplication::clipboard()->text());
}
