#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A private settings file and folder for one test: the program's store points into a fresh
// temporary folder, which is removed when the environment goes.
class TestEnvironment {
public:
    TestEnvironment();
    ~TestEnvironment();

    QString Folder() const { return folder.path() + QLatin1Char('/'); }
    QString SettingsPath() const;
    // Writes a file below Folder() and returns its full path.
    QString WriteFile(const QString &name, const QByteArray &bytes) const;
    QByteArray ReadFile(const QString &path) const;
    // Sets the indent unit: 0 a tab, n > 0 n blanks.
    void UseIndent(int indent) const;
    // Sets Formatting/BraceFormat: braces on a line of their own when nextLine.
    void UseBraceFormat(bool nextLine) const;
    // Sets Formatting/HTMLCase: upper or lower case tags and hex digits.
    void UseHTMLCase(bool upper) const;
    // The whole settings file as text.
    QString SettingsText() const;

    // The newest entry of the recent list in the settings file at path, as another process
    // wrote it; "" when there is none.
    static QString RecentFile1In(const QString &path);

private:
    QTemporaryDir folder;
    QByteArray previousStateHome; // put back when the environment goes
};
