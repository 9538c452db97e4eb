// make-demo-shop FOLDER: fills the database of a new program folder with the demo restaurant. It leaves a
// shop alone that has a name already.
#include <QCoreApplication>

#include "core/connection_settings.h"
#include "core/shop_identity.h"
#include "core/shop_schema.h"
#include "core/users.h"
#include "demo_shop.h"

int main(int argc, char** argv) try {
    using namespace mensaro;
    const QCoreApplication application(argc, argv);
    if (argc != 2) throw Error("Usage: make-demo-shop FOLDER");

    Tdm dm(application.arguments().at(1), {});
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
