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
    // Lets the front end handle what is pending while the run's thread waits for a
    // worker to list a folder or read a title that it needs next, every 50 ms of the
    // wait: with input while the walk waits, as processMessages, else as
    // processMessagesWithoutInput. The run's order and result stay the same. Nothing by
    // default, as these come with the workers' timing, unlike the pumps above.
    virtual void processMessagesWhileWaiting(bool) {}
};

} // namespace yoriyori
