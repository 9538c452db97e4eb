# Language level, warnings, and what keeps rebuilds quick: ccache, mold and precompiled headers.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

option(PRECOMPILE_HEADERS "Precompile the Qt and standard headers; turn off to check the includes" ON)

# Declares a set of precompiled headers that targets share through use_precompiled_headers().
function(add_precompiled_headers name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "LINK;HEADERS")
    if(PRECOMPILE_HEADERS)
        file(CONFIGURE OUTPUT ${name}.cpp CONTENT "// Carries the precompiled headers.\n")
        add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
        target_link_libraries(${name} PRIVATE ${ARG_LINK})
        target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
    endif()
endfunction()

function(use_precompiled_headers target name)
    if(PRECOMPILE_HEADERS)
        target_precompile_headers(${target} REUSE_FROM ${name})
    endif()
endfunction()

set(RULE_HEADERS <QDateTime> <QDir> <QFile> <QHash> <QList> <QMap> <QObject> <QRegularExpression> <QSet>
    <QString> <QVariant> <algorithm> <functional> <memory> <optional> <vector>)
set(WINDOW_HEADERS ${RULE_HEADERS} <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDateTimeEdit> <QDialog>
    <QGroupBox> <QKeyEvent> <QLabel> <QLineEdit> <QMenu> <QPainter> <QPlainTextEdit> <QPushButton> <QRadioButton>
    <QSpinBox> <QTabWidget> <QTableView> <QTimer> <QToolButton> <QTreeWidget>)
add_precompiled_headers(rule_headers LINK Qt6::Core HEADERS ${RULE_HEADERS})
add_precompiled_headers(window_headers LINK Qt6::Widgets HEADERS ${WINDOW_HEADERS})
