#pragma once

#include "MessagePump.h"
#include "RunEvents.h"
#include "RunQuestions.h"

namespace yoriyori {

// The front end a run works for: it answers the run's questions, lets the run pump its
// messages, and is told what happens. The window answers from its boxes and shows what
// it is told in its widgets and message boxes; the command line answers from its
// arguments and writes to its streams.
class EngineHost : public RunQuestions, public MessagePump, public RunEvents {};

} // namespace yoriyori
