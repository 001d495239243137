#include "platform/PathEncoding.h"

#include <QRandomGenerator>
#include <QUrl>
#include <QtTest>

namespace {

QString Escaped(std::initializer_list<char16_t> units)
{
    QString text;
    for (const char16_t unit : units)
        text += QChar(unit);
    return text;
}

} // namespace

class tst_PathEncoding : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void names_come_back_byte_for_byte_data();
    void names_come_back_byte_for_byte();
    void any_bytes_come_back();
    void text_without_raw_bytes_is_utf8();
    void dropped_file_url_keeps_its_bytes();
};

void tst_PathEncoding::names_come_back_byte_for_byte_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("decoded"); // as the program holds it
    QTest::addColumn<bool>("raw");
    const QChar ff(char16_t(0xDCFF));
    QTest::newRow("ascii") << QByteArray("/src/Hello.java") << QStringLiteral("/src/Hello.java") << false;
    QTest::newRow("utf8_characters") << QByteArray("/src/caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80.java")
                                     << QString::fromUtf8("/src/caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80.java")
                                     << false;
    QTest::newRow("latin1_byte") << QByteArray("caf\xff.java") << QStringLiteral("caf") + ff + QStringLiteral(".java")
                                 << true;
    QTest::newRow("lone_continuation_byte")
        << QByteArray("a\x80") << QStringLiteral("a") + QChar(char16_t(0xDC80)) << true;
    QTest::newRow("cut_short_sequence") << QByteArray("\xe2\x82") << Escaped({0xDCE2, 0xDC82}) << true;
    QTest::newRow("overlong_slash") << QByteArray("\xc0\xaf") << Escaped({0xDCC0, 0xDCAF}) << true;
    // The UTF-8 form of a surrogate is no character, so it cannot pass for an escaped byte.
    QTest::newRow("encoded_surrogate") << QByteArray("\xed\xb3\xbf") << Escaped({0xDCED, 0xDCB3, 0xDCBF}) << true;
    QTest::newRow("past_last_character") << QByteArray("\xf4\x90\x80\x80") << Escaped({0xDCF4, 0xDC90, 0xDC80, 0xDC80})
                                         << true;
    // U+1F480 is written with the surrogate pair D83D DC80, whose second half is no byte.
    QTest::newRow("pair_ending_like_an_escape_then_a_byte")
        << QByteArray("\xf0\x9f\x92\x80\x80") << QString::fromUtf8("\xf0\x9f\x92\x80") + QChar(char16_t(0xDC80))
        << true;
}

void tst_PathEncoding::names_come_back_byte_for_byte()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, decoded);
    QFETCH(bool, raw);
    QCOMPARE(modAPI::DecodeFileName(name), decoded);
    QCOMPARE(modAPI::EncodeFileName(decoded), name);
    QCOMPARE(modAPI::HoldsRawBytes(decoded), raw);
}

void tst_PathEncoding::any_bytes_come_back()
{
    QRandomGenerator random(24);
    for (int round = 0; round < 20000; ++round) {
        QByteArray name(random.bounded(1, 12), Qt::Uninitialized);
        for (char &byte : name)
            byte = char(random.bounded(256));
        const QString decoded = modAPI::DecodeFileName(name);
        QCOMPARE(modAPI::EncodeFileName(decoded), name);
        QCOMPARE(modAPI::HoldsRawBytes(decoded), !name.isValidUtf8());
        if (name.isValidUtf8())
            QCOMPARE(decoded, QString::fromUtf8(name));
    }
}

// What the user types or a dialog gives is valid text: it reaches the system as UTF-8,
// exactly as Qt would write it.
void tst_PathEncoding::text_without_raw_bytes_is_utf8()
{
    const QString typed = QString::fromUtf8("/home/me/\xc3\xa9t\xc3\xa9/\xf0\x9f\x98\x80 notes.txt");
    QCOMPARE(modAPI::EncodeFileName(typed), typed.toUtf8());
    QVERIFY(!modAPI::HoldsRawBytes(typed));
}

// A file manager drags a name that is not UTF-8 as its percent-encoded bytes.
void tst_PathEncoding::dropped_file_url_keeps_its_bytes()
{
    QCOMPARE(modAPI::LocalFileOfUrl(QUrl::fromEncoded("file:///src/caf%FF%20x.java")),
             modAPI::DecodeFileName("/src/caf\xff x.java"));
    const QUrl utf8 = QUrl::fromLocalFile(QString::fromUtf8("/src/caf\xc3\xa9 #1.java"));
    QCOMPARE(modAPI::LocalFileOfUrl(utf8), utf8.toLocalFile());
}

QTEST_GUILESS_MAIN(tst_PathEncoding)
#include "tst_PathEncoding.moc"
