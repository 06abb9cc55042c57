# The Debian package: `cpack -G DEB` in a build folder makes poker_VERSION_ARCH.deb of what `cmake --install`
# installs, under /usr. Its dependencies are those that dpkg-shlibdeps finds for the program's shared
# libraries, and the fonts that the table's texts are drawn in, which no library names. With
# SOURCE_DATE_EPOCH set for the build and for cpack, the same sources give the same package.
set(CPACK_PACKAGE_NAME poker)
set(CPACK_PACKAGE_VENDOR "${POKER_DEVELOPER}")
set(CPACK_PACKAGE_CONTACT "${POKER_DEVELOPER} <${POKER_CONTACT}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "five-card draw poker against the computer")
set(CPACK_PACKAGE_DESCRIPTION "\
A card table where one player plays five-card draw poker against the computer
with play money: two rounds of betting, up to five cards exchanged between
them, and the better hand takes the bank at the showdown; jokers play as wild
cards. The table speaks English or Russian, and its card decks, card backs and
background can be changed, also for a deck of the player's own.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${POKER_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The sounds play through Qt Multimedia, which only the sound player's library beside the program links (the
# program loads it once sound is turned on): dpkg-shlibdeps finds it there as well; it is named here so
# that the package says so whatever the scan sees.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, libqt6multimedia6")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
