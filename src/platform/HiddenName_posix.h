#pragma once

#include <functional>
#include <string>

namespace yoriyori {

// A fresh hidden name beside a page, ".yoriyori-" and six random letters or digits,
// for the moment a new page is a file of its own before it is renamed over the page.
// While a HiddenName lives, a SIGHUP, SIGINT or SIGTERM that would end the process
// first removes the file of its name, whichever thread of the process the signal
// reaches; the signal then ends the process. A signal that the process ignores or
// handles itself is left as it is. One lives at a time; others wait for it.
class HiddenName {
public:
    // folder: a descriptor of the page's folder (O_PATH will do), open while this lives;
    // the names are made, and removed by a signal, relative to it.
    explicit HiddenName(int folder);
    ~HiddenName();
    HiddenName(const HiddenName&) = delete;
    HiddenName& operator=(const HiddenName&) = delete;

    // Calls make with fresh names until it succeeds, and gives the name it made; ""
    // when make failed other than by finding the name taken (EEXIST), with errno set.
    const std::string& create(const std::function<bool(const std::string&)>& make);

private:
    std::string name_;
};

} // namespace yoriyori
