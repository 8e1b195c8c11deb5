# The game's compile-time switches and settings. They reach the code through the generated core/BuildSettings.h.

macro(zivrel_switch name description default)
  option(${name} "${description}" ${default})
  if(${name})
    set(${name}_VALUE true)
  else()
    set(${name}_VALUE false)
  endif()
endmacro()

zivrel_switch(DEBUG_BTN_MAIN "Put the button to the debug menu on the status bar" OFF)
zivrel_switch(DEBUG_BTN_BATTLE "Give the battle a button that pulls the man one step closer" OFF)
zivrel_switch(DEBUG_BATTLE_PARAM "Let the debug menu switch on the hit-bar's read-out" ON)
zivrel_switch(DEBUG_SHOW_NUSI "Put the boss man on every fishing ground" OFF)
zivrel_switch(DEBUG_PICKUPMONEY_TIME "Let the points present ripen in 30 seconds" OFF)
zivrel_switch(DEBUG_DB_FORCE_INIT "Reset the save data at every start" OFF)
zivrel_switch(DEBUG_DB_SET_PARAM "Skip the first two tutorials" OFF)

set(ZIVREL_MAKER_URL "https://example.com/" CACHE STRING "The maker's web page, opened from the title menu")
set(ZIVREL_DOWNLOAD_URL "https://example.com/zivrelfsp" CACHE STRING "The download page that posts link to")
set(ZIVREL_LEGAL_URL "https://example.com/zivrel/legal" CACHE STRING "The terms and legal notice")

set(ZIVREL_PACKAGE_NAME "com.example.zivrel" CACHE STRING "The package name, which starts each product id")
set(ZIVREL_ACTIVITY_CLASS "com/example/zivrel/GameActivity" CACHE STRING "The Java host's activity class")
set(ZIVREL_NOTIFICATION_CLASS "com/example/zivrel/Notifications" CACHE STRING "The Java host's notification class")

set(ZIVREL_BANNER_PUBLISHER_ID "00000" CACHE STRING "Banner network: publisher id")
set(ZIVREL_BANNER_MEDIA_ID "000000" CACHE STRING "Banner network: media id")
set(ZIVREL_BANNER_SPOT_ID "0000000" CACHE STRING "Banner network: spot id")
set(ZIVREL_INFEED_APP_ID "000000" CACHE STRING "In-feed video network: application id")
set(ZIVREL_INFEED_SLOT_ID "000000" CACHE STRING "In-feed video network: slot id")
set(ZIVREL_MOVIE_APP_ID "000000000000000000000000" CACHE STRING "Rewarded-video network: application id")

configure_file(${PROJECT_SOURCE_DIR}/src/core/BuildSettings.h.in ${PROJECT_BINARY_DIR}/generated/core/BuildSettings.h @ONLY)
