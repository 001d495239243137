#pragma once

// The find engine; the program has one (Application::Find), whose state outlives the Find
// dialog and document switches.
class FindHandler {
public:
    // 0 no search under way; 1 searching after the origin; 2 about to wrap; 3 searching
    // before the origin. Every change of a document's text ends the search under way.
    int SearchState = 0;
};
