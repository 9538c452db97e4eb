#include "settings/options/protected_operations.h"

#include "core/setting_rows.h"
#include "platform/text/passwords.h"

namespace mensaro {
namespace {

using namespace protection;

constexpr const char* kOperations[] = {kReverseCheckout, kBillDiscount, kOnAccount, kFreeOfCharge,
                                       kCouponChange};

}  // namespace

ProtectedOperations ProtectedOperations::Load(Database& db) {
    const auto read = [&](const char* name) { return ReadSetting(db, name).value_or(""); };
    ProtectedOperations stored{.has_password = !read(kPassword).isEmpty(),
                               .free_amount = ParseInt(read(kFreeAmount)).value_or(0)};
    for (const char* operation : kOperations) stored.asks.Set(operation, read(operation) == kYes);
    return stored;
}

void ProtectedOperations::Save(Database& db, const std::optional<QString>& new_password) const {
    Row rows{{kFreeAmount, free_amount}};
    for (const char* operation : kOperations) rows.Set(operation, YesOrNo(asks.Flag(operation)));
    if (new_password) rows.Set(kPassword, DigestPassword(*new_password));
    WriteSettings(db, rows);
}

}  // namespace mensaro
