// A shop with a card kind, an employee and two members.
#pragma once

#include "members/accounts/card_kinds.h"
#include "members/accounts/new_members.h"
#include "support/driver.h"

namespace mensaro {

// Builds the same small shop under whichever fixture it is given, so window tests and engine tests
// share one set of members. The fields write to the database as they are initialized, in the order
// of their declaration: gold has to come before zhang and li because NewMember reads it, and
// adviser before zhang, whose row refers to it.
template <class Fixture>
class WithMembers : public Fixture {
protected:
    // What more holds is merged over the three defaults, so a caller can add columns or replace
    // one.
    int NewMember(const QString& name, const QString& cardno, const Row& more = {}) {
        return AddMember(this->dm,
                         Row{{"mingcheng", name}, {"cardno", cardno}, {"cardkindno", gold}}.With(more))
            .id;
    }
    Row Member(int id) { return this->db.Get("hy", id); }
    // Switch and text are stored as a pair: event "cz" fills the keys cz and czinfo.
    void SwitchSmsOn(const QString& event, const QString& text) {
        this->dm.ini.Write("SMSInfo", {{event, true}, {event + "info", text}});
    }
    QString LastSms() { return this->Last("sendSMS").Text("info"); }
    QString LastLog() { return this->Last("record").Text("content"); }

    const int gold = SaveCardKind(this->dm, 0, {.kaleixing = "金卡", .spdz = 0.9, .xiaxian = 1000});
    const int adviser = this->db.Insert("yg", {{"mingcheng", "小周"}});
    const int zhang = NewMember("张三", "8001",
                                {{"ye", 100},
                                 {"jifen", 50},
                                 {"DianZiQuan", 20},
                                 {"zyid", adviser},
                                 {"dianhua", "13800138000"},
                                 {"dizhi", "人民路18号"},
                                 {"buyfirst", QDate(1985, 6, 1)}});
    const int li = NewMember("李四", "8002");
};

}  // namespace mensaro
