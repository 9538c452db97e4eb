/*
 * Changes one template and confirms, then checks that the ini section received all fourteen keys.
 */
#include "settings/sms/ui/sms_templates.h"

#include "support/driver.h"

namespace mensaro {
namespace {

class SmsTemplates : public WindowTest {};

TEST_F(SmsTemplates, AreAllWrittenOnConfirmingEachOnOneLine) {
    Open<TSMSInfo_frm>(dm);
    Screenshot();
    SetChecked("cz", true);
    Type("czinfo", "[会员姓名]您好");
    // Return starts a second line in the field; an ini value takes one line, so the break is
    // stored as a space.
    Press(Qt::Key_Return);
    TypeText("已充值");
    Click("确定");
    EXPECT_EQ(dm.ini.Keys("SMSInfo").size(), 14);
    EXPECT_TRUE(dm.ini.ReadBool("SMSInfo", "cz"));
    EXPECT_FALSE(dm.ini.ReadBool("SMSInfo", "bk"));
    EXPECT_EQ(dm.ini.ReadString("SMSInfo", "czinfo"), "[会员姓名]您好 已充值");
}

}  // namespace
}  // namespace mensaro
