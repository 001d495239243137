#pragma once

#include <QString>
#include <QStringList>

// What the program's arguments ask for.
struct CommandLine {
    enum class Action { Start, Help, Version };
    Action action = Action::Start;
    // The file to open at start-up, absolute; "" for none.
    QString path;
};

// Reads the arguments (without the program's name): "--help" or "--version" as the first
// argument asks for that text; otherwise the arguments joined by single blanks are one path,
// made absolute against workingFolder. A leading "--" only ends the options, so a file whose
// name starts with "-" can be named.
CommandLine ReadCommandLine(QStringList arguments, const QString &workingFolder);

// The texts printed for --help and --version, each ending in a line break.
QString HelpText();
QString VersionText();
