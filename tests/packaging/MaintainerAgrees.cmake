# Fails unless every place of the Debian source package that names the packages'
# maintainer names MAINTAINER (the cache variable YORIYORI_MAINTAINER): the control file's
# Maintainer, the latest changelog entry's sign-off and the copyright's Upstream-Contact.
#   cmake -DMAINTAINER=<name and address> -DDEBIAN_DIR=<the debian folder> -P MaintainerAgrees.cmake
set(files control changelog copyright)
set(patterns "^Maintainer: (.+)$" "^ -- (.+)  [A-Z][a-z][a-z], " "^Upstream-Contact: (.+)$")
foreach(file pattern IN ZIP_LISTS files patterns)
  file(STRINGS ${DEBIAN_DIR}/${file} lines ENCODING UTF-8 REGEX "${pattern}")
  if(NOT lines)
    message(SEND_ERROR "debian/${file} names no maintainer")
    continue()
  endif()
  list(GET lines 0 line)
  string(REGEX REPLACE "${pattern}.*" "\\1" named "${line}")
  if(NOT named STREQUAL MAINTAINER)
    message(SEND_ERROR "debian/${file} names \"${named}\"; YORIYORI_MAINTAINER is \"${MAINTAINER}\"")
  else()
    message(STATUS "debian/${file}: ${named}")
  endif()
endforeach()
