#pragma once

class PreviewBrowserFactory;

// The preview module, loaded at the first call from the program's library paths (the
// program's own folder among them), else from the folder the install put it in. nullptr when it cannot be found or loaded: previews then show
// no browser. Nothing else in the program loads the web engine.
PreviewBrowserFactory *PreviewModule();
