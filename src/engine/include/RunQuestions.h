#pragma once

#include "KindFilter.h"

#include <string>

namespace yoriyori {

// What a run asks its front end when it reaches each choice, so that a choice changed
// during a run applies to the rest of it. The window answers from its boxes, the
// command line from its arguments.
class RunQuestions {
public:
    virtual ~RunQuestions() = default;

    // The kinds to collect, asked afresh for every folder the walk enters.
    virtual KindSelection selectedKinds() = 0;
    // Whether titles are wanted, asked for each file eligible for a title.
    virtual bool titlesWanted() = 0;
    // The output name in code-page bytes, asked once, when the page is saved.
    virtual std::string outputName() = 0;
};

} // namespace yoriyori
