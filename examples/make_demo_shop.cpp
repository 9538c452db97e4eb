// make-demo-shop FOLDER: fills the database of a new program folder with the demo restaurant. It leaves a
// shop alone that has a name already.
#include <QCoreApplication>

#include <cstdio>

#include "core/connection_settings.h"
#include "core/shop_identity.h"
#include "core/shop_schema.h"
#include "core/users.h"
#include "demo_shop.h"

namespace {

constexpr char kUsage[] =
    "Usage: make-demo-shop FOLDER\n"
    "Fills the database of a new program folder with the demo restaurant. A shop that has a name already\n"
    "stays as it is.\n";

}  // namespace

int main(int argc, char** argv) try {
    using namespace mensaro;
    const QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    // An option is no folder: nothing is written then.
    if (arguments == QStringList{"--help"} || arguments == QStringList{"-h"}) {
        std::fputs(kUsage, stdout);
        return EXIT_SUCCESS;
    }
    if (arguments.size() != 1 || arguments[0].startsWith('-')) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    Tdm dm(arguments[0], {});
    ConnectToShop(dm);
    UpgradeSchema(dm);
    if (!LoadShopIdentity(dm).IsEmpty()) return EXIT_SUCCESS;
    dm.LoadAllSettings();
    LogIn(dm, "admin", "");
    FillDemoShop(dm);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    qCritical("%s", error.what());
    return EXIT_FAILURE;
}
