#pragma once

#include "editor/PreviewPane.h"
#include "preview/PreviewBrowser.h"
#include "support/DocumentWindows.h"

// Opens page (its title "page") as a web document of fixture's window and shows it in the
// preview; the document once the page has loaded, nullptr when it never does.
inline frmPad *ShowLoadedPreview(MainWindowFixture &fixture, const QByteArray &page)
{
    frmPad *document = OpenFile(fixture.environment.WriteFile(QStringLiteral("page.html"), page));
    if (document == nullptr)
        return nullptr;
    document->SetPreviewState(PreviewLayout::Horizontal);
    PreviewBrowser *browser = document->picPreview()->Browser();
    const bool loaded =
        browser != nullptr && QTest::qWaitFor([browser] {
            return browser->Widget()->property("title").toString() == QLatin1String("page") && !browser->Busy();
        });
    return loaded ? document : nullptr;
}
