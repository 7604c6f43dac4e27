# Precompiled headers: the toolkit's and GoogleTest's headers, which are most of what the compiler reads
# for a window or test source, are parsed once per target instead of once per source file. A clean build
# (the test command's, CI's) spends about a third less time in the window and test sources.
#
# With a compiler launcher (ccache) they are off by default: a cached build gains little from them, and
# the cache declines sources built with a precompiled header unless told to accept them.
if(CMAKE_CXX_COMPILER_LAUNCHER)
  set(zq_precompiled_headers_default OFF)
else()
  set(zq_precompiled_headers_default ON)
endif()
option(ZQ_PRECOMPILED_HEADERS "Precompile the toolkit's and GoogleTest's headers" ${zq_precompiled_headers_default})

# The headers of each layer that most of its sources include.
set(zq_precompiled_std <algorithm> <functional> <memory> <optional> <string> <vector>)
set(zq_precompiled_core ${zq_precompiled_std} <QObject> <QString> <QStringList> <QFile> <QDir>)
set(zq_precompiled_gui ${zq_precompiled_core} <QImage> <QPainter> <QColor>)
set(zq_precompiled_widgets ${zq_precompiled_gui} <QWidget> <QApplication> <QAction> <QMainWindow> <QMenu>
    <QLabel> <QPushButton> <QLineEdit> <QDockWidget>)

# zq_precompile_headers(TARGET STD|CORE|GUI|WIDGETS [TEST] [QTEST]): TARGET's sources get the headers of
# that layer precompiled, GoogleTest's with TEST, Qt's test library's with QTEST.
function(zq_precompile_headers target layer)
  if(NOT ZQ_PRECOMPILED_HEADERS)
    return()
  endif()
  cmake_parse_arguments(ARG "TEST;QTEST" "" "" ${ARGN})
  string(TOLOWER ${layer} layer)
  set(headers ${zq_precompiled_${layer}})
  if(ARG_TEST)
    list(APPEND headers <gtest/gtest.h>)
  endif()
  if(ARG_QTEST)
    list(APPEND headers <QTest>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
