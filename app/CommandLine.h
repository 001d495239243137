#pragma once

#include <QString>
#include <QStringList>

// What the program's arguments ask for.
struct CommandLine {
    enum class Action { Start, Help, Version };
    Action action = Action::Start;
    // The files to open at start-up, absolute, in order; none for none.
    QStringList paths;
    // An argument before "--" starts with "-", so the toolkit may take it as one of its own
    // options: the files are known for sure only after the toolkit has read the arguments.
    bool toolkitMayTake = false;
};

// Reads the arguments (without the program's name). "--help" or "--version" as the first
// argument asks for that text. The first "--" only ends the options, so that a file whose
// name starts with "-" can be named. The names are then the arguments joined by single
// blanks, one path with blanks given unquoted, when that names a file or there is only one
// argument; otherwise, when any argument names a file, every argument is a file of its own,
// in order; otherwise the joined text still, so that the user hears of it. Relative names
// are made absolute against workingFolder.
CommandLine ReadCommandLine(QStringList arguments, const QString &workingFolder);

// The texts printed for --help and --version, each ending in a line break.
QString HelpText();
QString VersionText();
