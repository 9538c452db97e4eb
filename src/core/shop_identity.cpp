#include "core/shop_identity.h"

namespace mensaro {

Row LoadShopIdentity(Tdm& dm) {
    const std::optional<Row> shop = dm.db.First("select * from company order by id");
    if (!shop) return {};
    dm.LoginUser.companyName = shop->Text("companyName");
    dm.LoginUser.tel = shop->Text("tel");
    dm.LoginUser.addr = shop->Text("addr");
    dm.LoginUser.cont = shop->Text("cont");
    dm.LoginUser.dcbName = shop->Text("dcbName");
    return *shop;
}

void SaveShopIdentity(Tdm& dm, const Row& fields) {
    if (fields.Text("companyName").trimmed().isEmpty()) throw Refusal("公司名称为必填项目");
    Transaction transaction(dm.db);
    dm.db.Save("company", dm.db.Scalar("select min(id) from company").Int(), fields);
    transaction.Commit();
    LoadShopIdentity(dm);
}

}  // namespace mensaro
