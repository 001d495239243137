#pragma once

// The program's one find engine; its state outlives the Find dialog and document switches.
class FindHandler {
public:
    static FindHandler &Program();

    // 0 no search under way; 1 searching after the origin; 2 about to wrap; 3 searching
    // before the origin. Every change of a document's text ends the search under way.
    int SearchState = 0;
};
