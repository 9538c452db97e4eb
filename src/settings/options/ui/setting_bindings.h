// Ties a window's fields to the members of Txtsz1.
#pragma once

#include "core/tdm.h"
#include "platform/ui/fields.h"

namespace mensaro {

// The fields show what is stored, which another till may have changed since this one started.
class SettingBindings {
public:
    explicit SettingBindings(Tdm& dm) : dm_(dm), stored_(Txtsz1::Load(dm.db, dm.ini)) {}

    const Txtsz1& Stored() const { return stored_; }

    template <class Field, class T>
    Field* Bind(Field* field, T Txtsz1::*member) {
        SetValue(field, stored_.*member);
        OnRead([field, member](Txtsz1& settings) { Assign(settings.*member, ValueOf(field)); });
        return field;
    }

    // For a member that no single field holds.
    void OnRead(std::function<void(Txtsz1&)> read) { readers_ << std::move(read); }

    // `settings` with the bound members as they stand in the window.
    Txtsz1 AppliedTo(Txtsz1 settings) const {
        for (const auto& read : readers_) read(settings);
        return settings;
    }

    void Store() const { AppliedTo(stored_).SaveChanges(stored_, dm_.db, dm_.ini); }
    void TakeEffect() const { dm_.Settings1 = AppliedTo(dm_.Settings1); }

private:
    static void Assign(bool& member, const Value& value) { member = value.Flag(); }
    static void Assign(int& member, const Value& value) { member = value.Int(); }
    static void Assign(QString& member, const Value& value) { member = value.Text(); }

    Tdm& dm_;
    const Txtsz1 stored_;
    QList<std::function<void(Txtsz1&)>> readers_;
};

}  // namespace mensaro
