#pragma once

namespace yoriyori {

// Where a run lets its front end handle what is pending, so that a window stays alive
// during a long run. A front end without a window has nothing to handle.
class MessagePump {
public:
    virtual ~MessagePump() = default;

    // Lets the front end handle what is pending (the window paints and answers); the
    // walk calls it after every matching file, every listed entry and every folder.
    virtual void processMessages() = 0;
    // Lets the front end repaint and answer the system while the page is written, but
    // handle no user input: that waits until the run has ended. The writer calls it
    // after every link.
    virtual void processMessagesWithoutInput() = 0;
};

} // namespace yoriyori
