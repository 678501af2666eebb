# cmake -DFILE=<path> -P WriteSha256Sum.cmake writes <path>.sha256 beside the file, in the
# form "sha256sum -c" checks: the hash, two blanks and the file's name.
file(SHA256 "${FILE}" hash)
get_filename_component(name "${FILE}" NAME)
file(WRITE "${FILE}.sha256" "${hash}  ${name}\n")
