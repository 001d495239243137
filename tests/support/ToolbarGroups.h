#pragma once

#include <QStringList>

// The toolbar's groups: enabled only with a document; shown only in Java; shown only in Web.
inline const QStringList DocumentGroup = {"mnuFileSave", "mnuFileSaveAs", "mnuFileClose", "tbrSeparator(6)", "mnuEditFind",
                                   "tbrSeparator(8)", "mnuEditCut", "mnuEditCopy", "mnuEditPaste"};
inline const QStringList JavaGroup = {"tbrSeparator(12)", "mnuToolsCompile", "mnuToolsRunApp", "mnuToolsViewApplet",
                               "tbrSeparator(16)", "mnuHelpJava"};
inline const QStringList WebGroup = {"tbrSeparator(18)", "mnuToolsViewPage", "tbrSeparator(20)", "mnuHTMLHyperlink",
                              "mnuHTMLImage", "mnuHTMLSpectrum", "cmdInsertJavaApplet"};

