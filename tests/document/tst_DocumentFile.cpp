#include "document/DocumentBuffer.h"
#include "document/DocumentFile.h"
#include "support/FileFaults.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

using Encoding = DocumentFormat::Encoding;
using LineBreak = DocumentFormat::LineBreak;
using Status = DocumentRead::Status;

namespace {

// Child mode: prints the read status of each path, one a line.
int ReadDocumentsChild(int count, char **paths)
{
    for (int index = 0; index < count; ++index) {
        const Status status = ReadDocument(QString::fromLocal8Bit(paths[index])).status;
        std::puts(status == Status::Read       ? "Read"
                  : status == Status::TooLarge ? "TooLarge"
                  : status == Status::Binary   ? "Binary"
                                               : "CannotOpen");
    }
    return 0;
}

QByteArray Utf16(const QString &text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
    return encoder.encode(text);
}

// Opens the file at path as the editor does, through a real text document, and saves the
// text unchanged: what the disk holds afterwards.
QByteArray LoadAndSave(const QString &path, DocumentRead &read)
{
    read = ReadDocument(path);
    if (read.status != Status::Read)
        return "(not read)";
    const DocumentBuffer buffer(read.text);
    DocumentFormat format = read.format;
    if (!WriteDocument(path, buffer.Text(), format).ok)
        return "(not saved)";
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(gone)");
}

} // namespace

class tst_DocumentFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void load_then_save_data();
    void load_then_save();
    void every_character_survives_load_and_save();
    void unholdable_files_open_read_only_data();
    void unholdable_files_open_read_only();
    void binary_files_refused_data();
    void binary_files_refused();
    void text_as_read_data();
    void text_as_read();
    void written_bytes_data();
    void written_bytes();
    void size_limit_counts_bytes_on_disk_data();
    void size_limit_counts_bytes_on_disk();
    void size_limit_follows_the_setting_data();
    void size_limit_follows_the_setting();
    void without_limit_a_file_longer_than_its_stated_size_is_read_whole();
    void special_paths_refused_at_once_data();
    void special_paths_refused_at_once();
    void unreadable_file_refused();
};

void tst_DocumentFile::load_then_save_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<LineBreak>("lineBreak");

    QByteArray latin1Lf; // every byte value but NUL (with controls it makes data) and CR
    for (int value = 1; value < 256; ++value) {
        if (value != '\r')
            latin1Lf.append(char(value));
    }
    latin1Lf.append('\n');
    QByteArray latin1CrLf = latin1Lf;
    latin1CrLf.replace("\n", "\r\n");
    const QByteArray nul("a\0b\n\0\n", 6);
    const QString utf16Text = QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\r\nzwei\r\n");

    QTest::newRow("utf8_lf_unchanged") << QByteArray("one\ntwo \xc3\xa9\xe2\x82\xac\n") << QByteArray("one\ntwo \xc3\xa9\xe2\x82\xac\n") << Encoding::Utf8 << LineBreak::Lf;
    QTest::newRow("utf8_crlf_unchanged") << QByteArray("one\r\ntwo \xc3\xa9\r\n") << QByteArray("one\r\ntwo \xc3\xa9\r\n") << Encoding::Utf8 << LineBreak::CrLf;
    QTest::newRow("latin1_lf_unchanged") << QByteArray("caf\xe9\nna\xefve\n") << QByteArray("caf\xe9\nna\xefve\n") << Encoding::Latin1 << LineBreak::Lf;
    QTest::newRow("latin1_crlf_unchanged") << QByteArray("caf\xe9\r\nna\xefve\r\n") << QByteArray("caf\xe9\r\nna\xefve\r\n") << Encoding::Latin1 << LineBreak::CrLf;
    QTest::newRow("ascii_is_utf8") << QByteArray("plain\n") << QByteArray("plain\n") << Encoding::Utf8 << LineBreak::Lf;
    QTest::newRow("blank_last_line_kept") << QByteArray("one\ntwo\n\n") << QByteArray("one\ntwo\n\n") << Encoding::Utf8 << LineBreak::Lf;
    QTest::newRow("crlf_blank_last_line_kept") << QByteArray("one\r\n\r\n") << QByteArray("one\r\n\r\n") << Encoding::Utf8 << LineBreak::CrLf;
    QTest::newRow("only_a_line_break") << QByteArray("\n") << QByteArray("\n") << Encoding::Utf8 << LineBreak::Lf;
    QTest::newRow("byte_order_mark_kept") << QByteArray("\xef\xbb\xbfx\r\n") << QByteArray("\xef\xbb\xbfx\r\n") << Encoding::Utf8 << LineBreak::CrLf;
    QTest::newRow("every_latin1_byte_lf") << latin1Lf << latin1Lf << Encoding::Latin1 << LineBreak::Lf;
    QTest::newRow("every_latin1_byte_crlf") << latin1CrLf << latin1CrLf << Encoding::Latin1 << LineBreak::CrLf;
    QTest::newRow("nul_bytes_byte_for_byte") << nul << nul << Encoding::Utf8 << LineBreak::Lf;
    // The text document takes U+2029 as a line break and U+FDD0, U+FDD1 as frame breaks.
    QTest::newRow("paragraph_separator_inside_a_line") << QByteArray("a\xe2\x80\xa9" "b\n") << QByteArray("a\xe2\x80\xa9" "b\n") << Encoding::Utf8 << LineBreak::Lf;
    QTest::newRow("frame_marks_inside_a_line") << QByteArray("a\xef\xb7\x90" "b\xef\xb7\x91" "c\r\n") << QByteArray("a\xef\xb7\x90" "b\xef\xb7\x91" "c\r\n") << Encoding::Utf8 << LineBreak::CrLf;
    QTest::newRow("line_separator_inside_a_line") << QByteArray("a\xe2\x80\xa8" "b\n") << QByteArray("a\xe2\x80\xa8" "b\n") << Encoding::Utf8 << LineBreak::Lf;
    QTest::newRow("zero_width_no_break_space_inside_a_line") << QByteArray("a\xef\xbb\xbf" "b\n") << QByteArray("a\xef\xbb\xbf" "b\n") << Encoding::Utf8 << LineBreak::Lf;
    QTest::newRow("nul_and_reserved_characters_together") << QByteArray("\xe2\x80\xa9\0\xef\xb7\x90\n\xef\xb7\x91\xe2\x80\xa8\n", 15) << QByteArray("\xe2\x80\xa9\0\xef\xb7\x90\n\xef\xb7\x91\xe2\x80\xa8\n", 15) << Encoding::Utf8 << LineBreak::Lf;
    QTest::newRow("invalid_utf8_byte_for_byte") << QByteArray("\xc3\x28 \xff\n") << QByteArray("\xc3\x28 \xff\n") << Encoding::Latin1 << LineBreak::Lf;
    QTest::newRow("overlong_utf8_is_latin1") << QByteArray("\xc0\xaf\n") << QByteArray("\xc0\xaf\n") << Encoding::Latin1 << LineBreak::Lf;
    QTest::newRow("truncated_utf8_at_end_is_latin1") << QByteArray("ab\xe2\x82") << QByteArray("ab\xe2\x82\n") << Encoding::Latin1 << LineBreak::Lf;
    QTest::newRow("utf16_little_endian") << Utf16(utf16Text, QStringConverter::Utf16LE) << Utf16(utf16Text, QStringConverter::Utf16LE) << Encoding::Utf16LittleEndian << LineBreak::CrLf;
    QTest::newRow("utf16_big_endian") << Utf16(utf16Text, QStringConverter::Utf16BE) << Utf16(utf16Text, QStringConverter::Utf16BE) << Encoding::Utf16BigEndian << LineBreak::CrLf;
    QTest::newRow("utf16_lf_with_second_mark") << Utf16(QString::fromUtf8("\xef\xbb\xbfx\ny\n"), QStringConverter::Utf16LE) << Utf16(QString::fromUtf8("\xef\xbb\xbfx\ny\n"), QStringConverter::Utf16LE) << Encoding::Utf16LittleEndian << LineBreak::Lf;
    QTest::newRow("utf16_lone_surrogate") << QByteArray("\xff\xfe" "a\0\x00\xd8" "b\0\n\0", 10) << QByteArray("\xff\xfe" "a\0\x00\xd8" "b\0\n\0", 10) << Encoding::Utf16LittleEndian << LineBreak::Lf;
    QTest::newRow("utf16_without_break_gains_one") << Utf16(QStringLiteral("x"), QStringConverter::Utf16BE) << Utf16(QStringLiteral("x\n"), QStringConverter::Utf16BE) << Encoding::Utf16BigEndian << LineBreak::Lf;
    QTest::newRow("no_final_break_gains_lf") << QByteArray("one\ntwo") << QByteArray("one\ntwo\n") << Encoding::Utf8 << LineBreak::Lf;
    QTest::newRow("no_final_break_gains_crlf") << QByteArray("one\r\ntwo") << QByteArray("one\r\ntwo\r\n") << Encoding::Utf8 << LineBreak::CrLf;
    QTest::newRow("no_break_at_all_gains_lf") << QByteArray("abc") << QByteArray("abc\n") << Encoding::Utf8 << LineBreak::Lf;
    QTest::newRow("empty_file_gains_lf") << QByteArray() << QByteArray("\n") << Encoding::Utf8 << LineBreak::Lf;
    QTest::newRow("first_break_sets_style_crlf") << QByteArray("a\r\nb\nc\n") << QByteArray("a\r\nb\r\nc\r\n") << Encoding::Utf8 << LineBreak::CrLf;
    QTest::newRow("first_break_sets_style_lf") << QByteArray("a\nb\r\nc\r\n") << QByteArray("a\nb\nc\n") << Encoding::Utf8 << LineBreak::Lf;
    QTest::newRow("lone_cr_first_is_lf_style") << QByteArray("a\rb\n") << QByteArray("a\nb\n") << Encoding::Utf8 << LineBreak::Lf;
}

void tst_DocumentFile::load_then_save()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, saved);
    QFETCH(Encoding, encoding);
    QFETCH(LineBreak, lineBreak);
    TestEnvironment environment;
    const QString path = environment.WriteFile(QStringLiteral("Fixture.java"), bytes);

    DocumentRead read;
    QCOMPARE(LoadAndSave(path, read), saved);
    QCOMPARE(read.format.encoding, encoding);
    QCOMPARE(read.format.lineBreak, lineBreak);
    QVERIFY(!read.readOnly);

    // The saved file is well formed, so a second cycle changes nothing.
    DocumentRead again;
    QCOMPARE(LoadAndSave(path, again), saved);
    QCOMPARE(again.text, read.text);
    QCOMPARE(again.format, read.format);
}

void tst_DocumentFile::every_character_survives_load_and_save()
{
    // Every scalar value but NUL (with the other controls it makes data), CR, LF and the
    // stand-ins, in files within the size limit, each character between two letters so
    // that none stands at a line's edge.
    TestEnvironment environment;
    const QList<char32_t> standIns{0xFDD2, 0xFDD3, 0xFDD4, 0xFDD5};
    QList<char32_t> characters;
    for (char32_t character = 1; character < 0x110000; ++character) {
        if (character == '\r' || character == '\n' || (character >= 0xD800 && character < 0xE000) || standIns.contains(character))
            continue;
        characters.append(character);
    }
    for (qsizetype start = 0; start < characters.size(); start += 2500) {
        QString text;
        for (const char32_t character : characters.mid(start, 2500)) {
            text += u'a';
            text += QString::fromUcs4(&character, 1);
        }
        text += QStringLiteral("a\n");
        const QByteArray bytes = text.toUtf8();
        const QString path = environment.WriteFile(QStringLiteral("Characters.txt"), bytes);
        DocumentRead read;
        const QByteArray saved = LoadAndSave(path, read);
        if (saved != bytes) {
            qsizetype first = 0;
            while (first < qMin(saved.size(), bytes.size()) && saved.at(first) == bytes.at(first))
                ++first;
            QFAIL(qPrintable(QStringLiteral("changed from byte %1 of the file with U+%2 on")
                                 .arg(first)
                                 .arg(quint32(characters.at(start)), 4, 16, QLatin1Char('0'))));
        }
    }
}

void tst_DocumentFile::unholdable_files_open_read_only_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("holds_a_stand_in_itself") << QByteArray("a\xef\xb7\x92" "b\n") << true;
    QTest::newRow("holds_the_last_stand_in") << QByteArray("\xef\xb7\x94\n") << true;
    QTest::newRow("utf16_mark_with_odd_length") << QByteArray("\xff\xfex\0y", 5) << true;
    QTest::newRow("utf16_big_endian_mark_with_odd_length") << QByteArray("\xfe\xff\0x\0", 5) << true;
    QTest::newRow("holds_the_line_separator_stand_in") << QByteArray("\xef\xb7\x95\n") << true;
    QTest::newRow("next_noncharacter_is_held") << QByteArray("\xef\xb7\x96\n") << false;
}

void tst_DocumentFile::unholdable_files_open_read_only()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, readOnly);
    TestEnvironment environment;
    const DocumentRead read = ReadDocument(environment.WriteFile(QStringLiteral("Odd.txt"), bytes));
    QCOMPARE(read.status, Status::Read);
    QCOMPARE(read.readOnly, readOnly);
}

void tst_DocumentFile::binary_files_refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("kind");
    QTest::newRow("png") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "PNG image";
    QTest::newRow("gif87") << QByteArray("GIF87a\x01\0\x01\0", 10) << "GIF image";
    QTest::newRow("gif89") << QByteArray("GIF89a text after") << "GIF image";
    QTest::newRow("jpeg") << QByteArray("\xff\xd8\xff\xe0\0\x10JFIF", 10) << "JPEG image";
    QTest::newRow("pdf") << QByteArray("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n") << "PDF document";
    QTest::newRow("jar_renamed_to_jsp") << QByteArray("PK\x03\x04\x14\0\x08\0", 8) << "ZIP or JAR archive";
    QTest::newRow("empty_zip") << QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0') << "ZIP or JAR archive";
    QTest::newRow("class_file") << QByteArray("\xca\xfe\xba\xbe\0\0\0\x34", 8) << "Java class file";
    QTest::newRow("nul_with_other_controls") << QByteArray("text\0\x01\x02 more\n", 13) << "binary data";
    QTest::newRow("nul_with_delete") << QByteArray("x\0\x7f", 3) << "binary data";
    QTest::newRow("nul_alone_is_text") << QByteArray("a\0b\n", 4) << "";
    QTest::newRow("controls_without_nul_are_text") << QByteArray("\x1b[1mbold\x1b[0m\x07\x01\n") << "";
    QTest::newRow("nul_with_tabs_and_form_feeds_is_text") << QByteArray("a\0\t\f\v\n", 6) << "";
    QTest::newRow("utf16_is_text") << Utf16(QStringLiteral("\x01 text\n"), QStringConverter::Utf16LE) << "";
    QTest::newRow("signature_later_in_the_file_is_text") << QByteArray("see %PDF- and PK\x03\x04 here\n") << "";
}

void tst_DocumentFile::binary_files_refused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, kind);
    TestEnvironment environment;
    const DocumentRead read = ReadDocument(environment.WriteFile(QStringLiteral("Page.jsp"), bytes));
    QCOMPARE(read.status, kind.isEmpty() ? Status::Read : Status::Binary);
    QCOMPARE(read.binaryKind, kind);
}

void tst_DocumentFile::text_as_read_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("lf_final_break_stripped") << QByteArray("one\ntwo\n") << "one\r\ntwo";
    QTest::newRow("crlf_final_break_stripped") << QByteArray("one\r\ntwo\r\n") << "one\r\ntwo";
    QTest::newRow("only_one_final_break_stripped") << QByteArray("one\ntwo\n\n") << "one\r\ntwo\r\n";
    QTest::newRow("lone_cr_becomes_crlf") << QByteArray("a\rb\n") << "a\r\nb";
    // A file mixing styles loses its final line break whatever its kind, never half of one.
    QTest::newRow("crlf_at_end_of_lf_file") << QByteArray("a\nb\r\n") << "a\r\nb";
    QTest::newRow("lf_at_end_of_crlf_file") << QByteArray("a\r\nb\n") << "a\r\nb";
    QTest::newRow("latin1_decoded_byte_for_byte") << QByteArray("caf\xe9\x80") << QString::fromUtf8("caf\xc3\xa9\xc2\x80");
    QTest::newRow("utf8_decoded") << QByteArray("\xe2\x82\xac\n") << QString::fromUtf8("\xe2\x82\xac");
    QTest::newRow("nul_kept") << QByteArray("a\0b", 3) << QString::fromLatin1("a\0b", 3);
}

void tst_DocumentFile::text_as_read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    TestEnvironment environment;
    const DocumentRead read = ReadDocument(environment.WriteFile(QStringLiteral("Fixture.txt"), bytes));
    QCOMPARE(read.status, Status::Read);
    QCOMPARE(read.text, text);
}

void tst_DocumentFile::written_bytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<LineBreak>("lineBreak");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Encoding>("encodingAfter");
    const QString euro = QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac");
    QTest::newRow("new_document_utf8_lf") << "abc\r\ndef" << Encoding::Utf8 << LineBreak::Lf << QByteArray("abc\ndef\n") << Encoding::Utf8;
    QTest::newRow("crlf_document_abc_is_five_bytes") << "abc" << Encoding::Utf8 << LineBreak::CrLf << QByteArray("abc\r\n") << Encoding::Utf8;
    QTest::newRow("empty_text_is_one_break") << "" << Encoding::Utf8 << LineBreak::CrLf << QByteArray("\r\n") << Encoding::Utf8;
    QTest::newRow("latin1_that_fits_stays_latin1") << QString::fromUtf8("caf\xc3\xa9") << Encoding::Latin1 << LineBreak::Lf << QByteArray("caf\xe9\n") << Encoding::Latin1;
    QTest::newRow("latin1_that_no_longer_fits_becomes_utf8") << euro << Encoding::Latin1 << LineBreak::Lf << QByteArray("caf\xc3\xa9 \xe2\x82\xac\n") << Encoding::Utf8;
    QTest::newRow("utf8_non_ascii") << euro << Encoding::Utf8 << LineBreak::CrLf << QByteArray("caf\xc3\xa9 \xe2\x82\xac\r\n") << Encoding::Utf8;
}

void tst_DocumentFile::written_bytes()
{
    QFETCH(QString, text);
    QFETCH(Encoding, encoding);
    QFETCH(LineBreak, lineBreak);
    QFETCH(QByteArray, bytes);
    QFETCH(Encoding, encodingAfter);
    TestEnvironment environment;
    const QString path = environment.Folder() + QStringLiteral("Written.txt");
    DocumentFormat format{encoding, lineBreak};
    const modAPI::WriteOutcome outcome = WriteDocument(path, text, format);
    QVERIFY(outcome.ok);
    QCOMPARE(environment.ReadFile(path), bytes);
    QCOMPARE(format.encoding, encodingAfter);
    QCOMPARE(format.lineBreak, lineBreak);
}

void tst_DocumentFile::size_limit_counts_bytes_on_disk_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Status>("status");
    QTest::newRow("exactly_32000_bytes_opens") << QByteArray(32000, 'x') << Status::Read;
    QTest::newRow("32001_bytes_refused") << QByteArray(32001, 'x') << Status::TooLarge;
    // 16000 two-byte characters are 32000 bytes; the limit is on bytes, not characters.
    QTest::newRow("multibyte_characters_count_as_bytes") << QByteArray("\xc3\xa9").repeated(16000) + "x" << Status::TooLarge;
}

void tst_DocumentFile::size_limit_counts_bytes_on_disk()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Status, status);
    TestEnvironment environment;
    const DocumentRead read = ReadDocument(environment.WriteFile(QStringLiteral("Big.txt"), bytes));
    QCOMPARE(read.status, status);
    if (status == Status::Read)
        QCOMPARE(read.text.size(), bytes.size());
}

void tst_DocumentFile::size_limit_follows_the_setting_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<qint64>("limit");
    QTest::newRow("raised") << "40000" << qint64(40000);
    QTest::newRow("lowered") << "100" << qint64(100);
    QTest::newRow("largest_accepted_64_mib") << "67108864" << qint64(64 * 1024 * 1024);
    QTest::newRow("zero_is_no_limit") << "0" << std::numeric_limits<qint64>::max();
    // Values the setting does not accept leave the default.
    QTest::newRow("past_64_mib_is_the_default") << "67108865" << qint64(32000);
    QTest::newRow("negative_is_the_default") << "-1" << qint64(32000);
    QTest::newRow("text_is_the_default") << "large" << qint64(32000);
}

void tst_DocumentFile::size_limit_follows_the_setting()
{
    QFETCH(QString, stored);
    QFETCH(qint64, limit);
    TestEnvironment environment;
    QVERIFY(SettingsStore::Program().SaveSetting(QStringLiteral("Editor"), QStringLiteral("MaxFileBytes"), stored));
    QCOMPARE(LargestDocumentFile(), limit);
    // The file one byte over the limit, or a 1 MB file for no limit.
    const qint64 size = limit == std::numeric_limits<qint64>::max() ? 1'000'000 : limit + 1;
    const QString path = environment.WriteFile(QStringLiteral("Big.txt"), QByteArray(size, 'x'));
    QCOMPARE(ReadDocument(path).status, limit == std::numeric_limits<qint64>::max() ? Status::Read : Status::TooLarge);
    QVERIFY(QFile::resize(path, std::min(limit, size)));
    const DocumentRead read = ReadDocument(path);
    QCOMPARE(read.status, Status::Read);
    QCOMPARE(read.text.size(), std::min(limit, size));
}

void tst_DocumentFile::without_limit_a_file_longer_than_its_stated_size_is_read_whole()
{
    // A kernel file states a size of 0 and holds more, as a file that grows while it is read.
    TestEnvironment environment;
    const QString path = QStringLiteral("/proc/self/maps");
    QVERIFY(QFileInfo(path).isFile() && QFileInfo(path).size() == 0);
    for (const QString &limit : {QStringLiteral("0"), QStringLiteral("67108864")}) {
        QVERIFY(SettingsStore::Program().SaveSetting(QStringLiteral("Editor"), QStringLiteral("MaxFileBytes"), limit));
        const DocumentRead read = ReadDocument(path);
        QCOMPARE(read.status, Status::Read);
        QVERIFY(read.text.contains(QStringLiteral("[stack]")));
    }
}

void tst_DocumentFile::special_paths_refused_at_once_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("directory") << "directory";
    QTest::newRow("vanished_path") << "vanished";
    QTest::newRow("empty_path") << "empty";
    QTest::newRow("fifo_without_writer") << "fifo";
    QTest::newRow("symlink_to_fifo") << "link-to-fifo";
    QTest::newRow("endless_device") << "/dev/zero";
    QTest::newRow("empty_device") << "/dev/null";
}

void tst_DocumentFile::special_paths_refused_at_once()
{
    QFETCH(QString, kind);
    TestEnvironment environment;
    QString path;
    if (kind == QLatin1String("directory")) {
        path = environment.Folder() + QStringLiteral("folder");
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("vanished")) {
        path = environment.WriteFile(QStringLiteral("gone.txt"), "text\n");
        QVERIFY(QFile::remove(path));
    } else if (kind == QLatin1String("fifo") || kind == QLatin1String("link-to-fifo")) {
        path = environment.Folder() + QStringLiteral("pipe");
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (kind == QLatin1String("link-to-fifo")) {
            const QString link = environment.Folder() + QStringLiteral("link");
            QVERIFY(QFile::link(path, link));
            path = link;
        }
    } else if (kind.startsWith(u'/')) {
        path = kind;
    }

    QProcess child;
    QVERIFY2(RunChild(child, {QStringLiteral("--read-documents"), path}), "refusing a special file must not wait");
    QCOMPARE(QString::fromLatin1(child.readAllStandardOutput()), QStringLiteral("CannotOpen\n"));
}

void tst_DocumentFile::unreadable_file_refused()
{
    TestEnvironment environment;
    const QString readable = environment.WriteFile(QStringLiteral("readable.txt"), "text\n");
    const QString locked = environment.WriteFile(QStringLiteral("locked.txt"), "text\n");
    QVERIFY(QFile::setPermissions(locked, {}));
    if (!RunningAsRoot()) {
        QCOMPARE(ReadDocument(locked).status, Status::CannotOpen);
        QCOMPARE(ReadDocument(readable).status, Status::Read);
        return;
    }

    // Root reads any file, so the check runs in a child as the unprivileged user "nobody".
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty())
        QSKIP("running as root and setpriv is missing, so no unprivileged reader can be started");
    QVERIFY(QFile::setPermissions(environment.Folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                            QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
    QProcess child;
    child.start(setpriv, {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
                          QCoreApplication::applicationFilePath(), QStringLiteral("--read-documents"), readable, locked});
    QVERIFY(child.waitForFinished(30000));
    const QStringList statuses = QString::fromLatin1(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    if (statuses.value(0) != QLatin1String("Read"))
        QSKIP("the unprivileged child could not read even a readable file here (folders closed to other users?)");
    QCOMPARE(statuses, QStringList({"Read", "CannotOpen"}));
}

int main(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--read-documents") == 0)
        return ReadDocumentsChild(argc - 2, argv + 2);
    QGuiApplication application(argc, argv);
    tst_DocumentFile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_DocumentFile.moc"
