#include "platform/ui/look.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    mensaro::ApplyLook(application);
}
