#include "workers/ResourceGate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

using namespace yoriyori;

// Workers pass the gate over and over while the run's thread closes it again and again:
// no worker is ever inside while that thread is alone, the thread itself passes freely,
// and every close ends (a worker that met the gate closed, or the last one out, wakes it).
TEST(ResourceGate, NoWorkerIsInsideWhileTheThreadIsAloneAndEveryCloseEnds)
{
    ResourceGate gate;
    std::atomic<int> inside {0};
    std::atomic<bool> alone {false};
    std::atomic<bool> stop {false};
    std::atomic<int> passedWhileAlone {0};
    std::vector<std::thread> workers;
    for (int i = 0; i < 8; ++i)
        workers.emplace_back([&] {
            while (!stop.load()) {
                const ResourceGate::Pass pass(gate);
                inside.fetch_add(1);
                if (alone.load()) passedWhileAlone.fetch_add(1);
                inside.fetch_sub(1);
            }
        });
    int workersInsideWhileAlone = 0;
    for (int round = 0; round < 3000; ++round) {
        const ResourceGate::Alone aloneHere(gate);
        alone.store(true);
        if (inside.load() != 0) ++workersInsideWhileAlone;
        {
            const ResourceGate::Pass own(gate);
        }
        alone.store(false);
    }
    stop.store(true);
    for (std::thread& worker : workers) worker.join();
    EXPECT_EQ(workersInsideWhileAlone, 0);
    EXPECT_EQ(passedWhileAlone.load(), 0);
}

// One worker inside a long call when the run's thread closes the gate: that thread
// waits, and the worker's leaving alone lets it in, with no other worker to wake it.
TEST(ResourceGate, TheLastWorkerOutLetsTheWaitingThreadIn)
{
    // Left to the threads if a close never ends, so that no thread waits on a gate gone.
    auto* gate = new ResourceGate;
    std::promise<void> entered;
    std::promise<void> release;
    std::thread worker([&, done = release.get_future()] {
        const ResourceGate::Pass pass(*gate);
        entered.set_value();
        done.wait();
    });
    entered.get_future().wait();
    std::promise<void> alone;
    std::future<void> isAlone = alone.get_future();
    std::thread closer([&] {
        const ResourceGate::Alone aloneHere(*gate);
        alone.set_value();
    });
    EXPECT_EQ(isAlone.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    release.set_value();
    worker.join();
    if (isAlone.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        closer.detach();
        FAIL() << "the gate never let the waiting thread in";
    }
    closer.join();
    delete gate;
}
