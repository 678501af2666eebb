#pragma once

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace yoriyori::test {

// Sets the locale variables for the life of the object (a null value unsets one;
// LANG is unset) and puts the old ones back.
class LocaleVariables {
public:
    LocaleVariables(const char* all, const char* ctype)
    {
        for (const char* name : kNames) saved_.emplace_back(name, valueOf(name));
        set("LC_ALL", all);
        set("LC_CTYPE", ctype);
        set("LANG", nullptr);
    }
    // Sets the variables named (a null value unsets one) and unsets the others.
    explicit LocaleVariables(std::initializer_list<std::pair<const char*, const char*>> values)
    {
        for (const char* name : kNames) {
            saved_.emplace_back(name, valueOf(name));
            set(name, nullptr);
        }
        for (const auto& [name, value] : values) set(name, value);
    }
    ~LocaleVariables()
    {
        for (const auto& [name, value] : saved_) set(name, value ? value->c_str() : nullptr);
    }
    LocaleVariables(const LocaleVariables&) = delete;
    LocaleVariables& operator=(const LocaleVariables&) = delete;

private:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LANG"};
    static std::optional<std::string> valueOf(const char* name)
    {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void set(const char* name, const char* value)
    {
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

} // namespace yoriyori::test
