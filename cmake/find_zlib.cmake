# zlib for the core (CRC-32, inflate): static only where the command-line
# tool is linked fully static; elsewhere the system's, so that its security
# updates reach the tool. Every library that uses zlib includes this, so
# whichever is configured first finds the same one.
if((MINGW OR ZEMBRIT_STATIC_ZEMBRIT) AND NOT ZEMBRIT_SANITIZE)
    set(ZLIB_USE_STATIC_LIBS ON)
elseif(ZLIB_LIBRARY_RELEASE MATCHES "\\.a$")
    unset(ZLIB_LIBRARY_RELEASE CACHE)  # found static by an earlier configuration
endif()
find_package(ZLIB REQUIRED)
