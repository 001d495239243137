#include "javatools/frmCompile.h"

#include "frame/Application.h"
#include "frame/FileOpener.h"
#include "settings/modUtility.h"
#include "document/DocumentFont.h"
#include "document/EditBuffer.h"
#include "editor/OpenDocuments.h"
#include "editor/frmPad.h"
#include "javatools/ClassPath.h"
#include "javatools/CompileCommand.h"
#include "javatools/CompileNotes.h"
#include "javatools/DOSOutputs.h"
#include "javatools/DialogPrompts.h"
#include "editor/RunningCommand.h"
#include "javatools/frmRunApp.h"
#include "javatools/frmViewApplet.h"
#include "document/modJava.h"
#include "platform/modAPI.h"
#include "widgets/ScreenCentre.h"

#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBlock>
#include <QTimer>

namespace {

// A compile still running after this long shows its window, so it can be watched and closed.
constexpr int ShowDelay = 500;

const QString Korvel = QStringLiteral("Korvel");

// javac reads the source in the encoding the document was saved in, whatever the locale.
QString EncodingOf(const frmPad &document)
{
    return document.Format().encoding == DocumentFormat::Encoding::Latin1 ? QStringLiteral("ISO-8859-1")
                                                                         : QStringLiteral("UTF-8");
}

} // namespace

frmCompile::frmCompile(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      output(new QPlainTextEdit(this)), closeButton(new QPushButton(QStringLiteral("Close"), this)),
      command(new QLineEdit(this)), prompts(parent),
      showTimer(new QTimer(this)), flushTimer(new QTimer(this))
{
    setWindowTitle(QStringLiteral("Debug Window"));
    output->setObjectName(QStringLiteral("txtOutput"));
    output->setAccessibleName(QStringLiteral("Output"));
    output->setReadOnly(true);
    output->setUndoRedoEnabled(false); // output is never undone; the record would only cost
    output->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    output->setLineWrapMode(QPlainTextEdit::NoWrap);
    output->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    output->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    output->setFont(DocumentFont(8.25));
    QPalette colours = output->palette();
    colours.setColor(QPalette::Text, Qt::black);
    output->setPalette(colours);
    output->viewport()->installEventFilter(this);
    connect(output, &QPlainTextEdit::textChanged, this, [this] { output->moveCursor(QTextCursor::End); });

    closeButton->setObjectName(QStringLiteral("cmdClose"));
    closeButton->setDefault(true);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    // Beside Close: what ran and where, so a surprising package root or class path shows.
    command->setObjectName(QStringLiteral("txtCommand"));
    command->setAccessibleName(QStringLiteral("Command line"));
    command->setReadOnly(true);
    command->setFrame(false);
    command->setFocusPolicy(Qt::ClickFocus);
    command->setBackgroundRole(QPalette::Window);

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    setFixedSize(screen.width() * 7 / 10, screen.height() / 2);
    output->setGeometry(8, 8, width() - 16, height() - 48);
    closeButton->setGeometry(width() - 129, height() - 33, 121, 25);
    command->setGeometry(8, height() - 33, width() - 145, 25);
    CentreOnScreen(this);

    flushTimer->setSingleShot(true);
    flushTimer->setInterval(0);
    connect(flushTimer, &QTimer::timeout, this, &frmCompile::Flush);
    showTimer->setSingleShot(true);
    showTimer->setInterval(ShowDelay);
    connect(showTimer, &QTimer::timeout, this, [this] {
        if (shown > 0 && !abandoned)
            show();
    });
}

frmCompile::~frmCompile() = default;

// The busy flag is the running command that every Start holds until it returns.
bool frmCompile::Busy()
{
    return Application::Current().Documents().CommandRunning();
}

void frmCompile::Start(frmPad &target, RunType type)
{
    if (Busy())
        return;
    QPointer<frmPad> document = &target;
    RunningCommand running(Application::Current().Documents(), document);
    if (!document->HasFile() || document->Modified()) {
        const auto answer = QMessageBox::question(
            Application::Current().DialogOwner(), Korvel,
            QStringLiteral("Before you can compile the code, the file must be saved.\nSave file now?"),
            QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::Yes && document)
            document->Save();
        if (answer != QMessageBox::Yes || !document || !document->HasFile() || document->Modified())
            return;
    }
    frmCompile window(Application::Current().DialogOwner());
    window.Compile(document, type);
}

void frmCompile::Compile(frmPad *target, RunType type)
{
    QPointer<frmPad> document = target;
    const QString path = document->Caption();
    packageRoot = FindPackageRoot(QualifiedClassName(document->Buffer().Text()), path);
    const QString relative = path.mid(packageRoot.size());
    int error = 0;
    if (!modAPI::ChangeWorkingFolder(packageRoot, &error)) {
        QMessageBox box(QMessageBox::NoIcon, Korvel,
                        modAPI::ErrorDescription(error) + QStringLiteral(" - Korvel - ") + QString::number(error),
                        QMessageBox::Ok, Application::Current().DialogOwner());
        box.exec();
        return;
    }
    objDOS = std::make_unique<DOSOutputs>(&prompts);
    objDOS->SetOutputsLimit(OutputLimit);
    connect(objDOS.get(), &DOSOutputs::ReceiveOutputs, this, &frmCompile::AppendOutput);
    const QString source = document->Buffer().Text();
    const QStringList classPath = BuildClassPath(ProgramClassPathSources(packageRoot, path, source));
    objDOS->SetCommandLine(CompileCommandLine(classPath, EncodingOf(*document), relative));
    ShowCommand();
    showTimer->start();
    const QString result = objDOS->ExecuteCommand(QString(), true);
    showTimer->stop();
    ShowCommand(); // with the SDK folder in front, when the runner had to find one
    Flush();
    if (abandoned || document.isNull() || result == QStringLiteral("ERROR"))
        return;
    const bool succeeded = result.isEmpty() || result.startsWith(QStringLiteral("Note:")) || objDOS->ExitCode() == 0;
    if (succeeded && type != RunType::Compile) {
        hide();
        if (!result.isEmpty()) {
            QMessageBox notes(QMessageBox::NoIcon, Korvel, CompileNotesText(result), QMessageBox::Ok,
                              Application::Current().DialogOwner());
            notes.exec();
        }
        if (document.isNull())
            return;
        if (type == RunType::RunApplication) {
            frmRunApp dialog(document, Application::Current().DialogOwner());
            dialog.exec();
        } else {
            frmViewApplet::Show(document);
        }
        return;
    }
    if (succeeded && result.isEmpty())
        output->setPlainText(QStringLiteral("File [") + packageRoot + relative + QStringLiteral("] compiled successfully."));
    hide(); // shown while the compiler ran: shown again, modal
    exec();
}

void frmCompile::ShowCommand()
{
    const QString line = ShownCommandLine(packageRoot, objDOS->CommandLine());
    command->setText(line);
    command->setCursorPosition(0);
    command->setToolTip(line);
}

void frmCompile::AppendOutput(const QString &piece)
{
    if (cut)
        return;
    QString text = pendingReturn ? QLatin1Char('\r') + piece : piece;
    pendingReturn = text.endsWith(QLatin1Char('\r')) && !piece.isEmpty();
    if (pendingReturn)
        text.chop(1);
    text = NormalizeLineEnds(text, false);
    if (shown + text.size() > OutputLimit) {
        text = text.left(OutputLimit - shown)
               + QStringLiteral("\r\n[The rest of the output was cut: the Debug Window shows at most 1 MiB.]\r\n");
        cut = true;
    }
    shown += text.size();
    pending += text;
    // Pieces that come in one burst go into the text area together, once the burst is read.
    if (!pending.isEmpty() && !flushTimer->isActive())
        flushTimer->start();
}

void frmCompile::Flush()
{
    if (pending.isEmpty())
        return;
    QTextCursor end(output->document());
    end.movePosition(QTextCursor::End);
    end.insertText(pending);
    pending.clear();
    if (!isVisible() && !showTimer->isActive() && !abandoned && objDOS)
        show();
}

QString frmCompile::OutputText() const
{
    return output->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")) + pending;
}

void frmCompile::done(int result)
{
    if (objDOS) {
        abandoned = true;
        objDOS->Abort();
    }
    QDialog::done(result);
}

bool frmCompile::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == output->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const QPoint place = static_cast<QMouseEvent *>(event)->position().toPoint();
        JumpToDiagnostic(output->cursorForPosition(place).block().text());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmCompile::JumpToDiagnostic(const QString &line)
{
    static const QRegularExpression diagnostic(QStringLiteral("^(.+?):(\\d+): (?:error|warning): "));
    const QRegularExpressionMatch match = diagnostic.match(line);
    if (!match.hasMatch())
        return;
    const QString file = match.captured(1);
    // javac names a file as it found it ("./com/ex/Bar.java", through a link): the canonical
    // path finds the document that already shows it, and names a new one plainly.
    const QString path = modAPI::CanonicalPath(QDir::isAbsolutePath(file) ? file : packageRoot + file);
    OpenDocumentFile(path);
    frmPad *document = Application::Current().Documents().WithFile(path);
    if (document == nullptr)
        return;
    const int offset = document->Buffer().LineStart(match.captured(2).toInt() - 1);
    if (offset < 0)
        return;
    document->Buffer().SetSelStart(offset);
    document->Text1()->centerCursor();
}
