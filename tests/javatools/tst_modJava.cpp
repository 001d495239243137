#include "document/modJava.h"

#include <QtTest>

class tst_modJava : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void class_name_data();
    void class_name();
    void package_name_data();
    void package_name();
    void qualified_class_name_data();
    void qualified_class_name();
    void package_root_data();
    void package_root();
};

void tst_modJava::class_name_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("public_class_before_extends") << "public class Foo extends Bar {\r\n}\r\n" << "Foo";
    QTest::newRow("brace_right_after_name") << "class Foo{\r\n}" << "Foo";
    QTest::newRow("line_break_after_name") << "class Foo\r\n{\r\n}" << "Foo";
    QTest::newRow("tab_after_name") << "class Foo\timplements Runnable" << "Foo";
    QTest::newRow("nothing_after_name_at_end_of_text") << "import x;\r\nclass Foo" << "";
    QTest::newRow("comment_wins_over_later_declaration") << "// this class does x\r\nclass Foo {" << "does";
    QTest::newRow("public_class_preferred_over_earlier_class")
        << "// the class Helper\r\nclass Helper {}\r\npublic class Main {" << "Main";
    QTest::newRow("delimiter_right_at_start_gives_empty") << "class  Foo {" << "";
    QTest::newRow("case_sensitive") << "Class Foo {\r\nPUBLIC CLASS Bar {" << "";
    QTest::newRow("no_class_word") << "interface Runner {\r\n}" << "";
    QTest::newRow("classes_word_without_blank") << "// subclasses\r\n" << "";
    QTest::newRow("empty_text") << "" << "";
}

void tst_modJava::class_name()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(FindClassName(text), expected);
}

void tst_modJava::package_name_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("addDot");
    QTest::addColumn<QString>("expected");
    const QString declared = QStringLiteral("package com.example;\r\n\r\npublic class Foo {");
    QTest::newRow("semicolon_ends_name") << declared << false << "com.example";
    QTest::newRow("dot_added") << declared << true << "com.example.";
    QTest::newRow("blank_before_semicolon") << "package com.example ;\r\n" << false << "com.example";
    QTest::newRow("line_break_ends_name") << "package com.example\r\n;" << false << "com.example";
    QTest::newRow("tab_ends_name") << "package com.example\t;" << true << "com.example.";
    QTest::newRow("nothing_after_name_at_end_of_text") << "package com.example" << true << "";
    QTest::newRow("no_package_word") << "public class Foo {\r\n}" << true << "";
    QTest::newRow("first_occurrence_wins_in_comment") << "// package private helper\r\npackage a.b;" << false << "private";
}

void tst_modJava::package_name()
{
    QFETCH(QString, text);
    QFETCH(bool, addDot);
    QFETCH(QString, expected);
    QCOMPARE(FindPackageName(text, addDot), expected);
}

void tst_modJava::qualified_class_name_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("package_and_class") << "package com.example;\r\npublic class Foo {\r\n}" << "com.example.Foo";
    QTest::newRow("class_without_package") << "public class Foo {\r\n}" << "Foo";
    QTest::newRow("package_without_class") << "package com.example;\r\ninterface Foo {\r\n}" << "";
    QTest::newRow("nothing_declared") << "" << "";
}

void tst_modJava::qualified_class_name()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(QualifiedClassName(text), expected);
}

void tst_modJava::package_root_data()
{
    QTest::addColumn<QString>("qualifiedName");
    QTest::addColumn<QString>("filePath");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one_folder_per_name_part") << "com.example.Foo" << "/home/me/src/com/example/Foo.java" << "/home/me/src/";
    QTest::newRow("class_without_package_gives_its_folder") << "Foo" << "/home/me/src/Foo.java" << "/home/me/src/";
    QTest::newRow("empty_name_gives_path_unchanged") << "" << "/home/me/src/Foo.java" << "/home/me/src/Foo.java";
    QTest::newRow("path_runs_out_at_root") << "com.example.Foo" << "/Foo.java" << "/";
    QTest::newRow("path_runs_out_below_root") << "a.b.c.d.Foo" << "/src/a/Foo.java" << "/";
    QTest::newRow("trailing_separator_skipped") << "example.Foo" << "/src/com/example/" << "/src/";
    QTest::newRow("relative_path_without_separator_unchanged") << "Foo" << "Foo.java" << "Foo.java";
    QTest::newRow("relative_path_runs_out") << "com.Foo" << "src/Foo.java" << "src/";
    QTest::newRow("backslash_is_part_of_a_name") << "com.Foo" << "/src/com\\Foo.java" << "/";
}

void tst_modJava::package_root()
{
    QFETCH(QString, qualifiedName);
    QFETCH(QString, filePath);
    QFETCH(QString, expected);
    QCOMPARE(FindPackageRoot(qualifiedName, filePath), expected);
}

QTEST_APPLESS_MAIN(tst_modJava)

#include "tst_modJava.moc"
