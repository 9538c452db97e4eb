/*
 * Looks up a column's caption in the [hy] settings, with the built-in wording as the default, and
 * MemberLabel appends a full-width colon to the result.
 */
#include "members/accounts/member_captions.h"

namespace mensaro {

QString MemberCaption(const Environment& environment, const QString& column) {
    // Static, so the table is built only once, on the first call.
    static const Row kUsual{{"cardno", "会员卡号"}, {"mingcheng", "会员姓名"}, {"cardkind", "卡类型"},
                            {"jifen", "积分"},      {"bkriqi", "办卡日期"},    {"mm", "密码"},
                            {"suremm", "确认密码"}, {"dianhua", "电话"},       {"dizhi", "地址"},
                            {"area", "描述"},       {"buyfirst", "会员生日"},  {"ye", "会员卡初始金额"}};
    return environment.ini.ReadString("hy", column, kUsual.Text(column));
}

QString MemberLabel(const Environment& environment, const QString& column) {
    return MemberCaption(environment, column) + "：";
}

}  // namespace mensaro
