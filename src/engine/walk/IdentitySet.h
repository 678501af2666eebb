#pragma once

#include "DirectoryLister.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace yoriyori {

// The identities of the folders a walk has met, one flat table (open addressing,
// linear probing) rather than a node per folder, as the walk asks it for every folder.
class IdentitySet {
public:
    // Whether identity was not in the set before.
    bool insert(const DirectoryIdentity& identity)
    {
        if (2 * (count_ + 1) > slots_.size()) grow();
        if (!place(slots_, identity)) return false;
        ++count_;
        return true;
    }

    void clear()
    {
        slots_.clear();
        count_ = 0;
    }

private:
    struct Slot {
        DirectoryIdentity identity;
        bool used = false;
    };

    // Puts identity in slots, whose size is a power of two with a free slot; false when
    // it is there already.
    static bool place(std::vector<Slot>& slots, const DirectoryIdentity& identity)
    {
        const std::size_t mask = slots.size() - 1;
        // Inodes are often consecutive: multiplying spreads them over the table.
        std::size_t i = static_cast<std::size_t>(
                            (identity.inode ^ identity.device * 0xFF51AFD7ED558CCDull) * 0x9E3779B97F4A7C15ull >> 32) &
                        mask;
        for (; slots[i].used; i = (i + 1) & mask)
            if (slots[i].identity == identity) return false;
        slots[i] = {identity, true};
        return true;
    }

    void grow()
    {
        std::vector<Slot> larger(slots_.empty() ? 1024 : 2 * slots_.size());
        for (const Slot& slot : slots_)
            if (slot.used) place(larger, slot.identity);
        slots_.swap(larger);
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

} // namespace yoriyori
