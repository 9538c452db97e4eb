// Reservations: tables booked for a span of time, with deposits and dishes.
#pragma once

#include "core/tdm.h"

namespace mensaro {

// zy_mingcheng of a dish that every table of the reservation gets; its zy_id is 0.
inline constexpr char kEveryReservedTable[] = "本次预订所有台位";

struct ReservationSpan {
    // Refuses a span shorter than half an hour.
    void Check() const;
    // Whether it starts at least ten minutes after `now`.
    bool StartsInTime(const QDateTime& now) const;

    QDateTime ydriqi;  // arrival
    QDateTime qxriqi;  // when it lapses
};

struct Reservation {
    int id = 0;
    Row customer;  // xingming, dianhua, shouji, beizhu
    ReservationSpan span;
    Rows tables;  // zy_id, zy_mingcheng, zyfl_id, zy_leixing, rs, ydjine
    Rows dishes;  // sp_id, sp_mingcheng, sp_danwei, sp_sfdb, danjia, shuliang, zy_id, zy_mingcheng
};

// Rows of khyd.
Rows ListReservations(Tdm& dm, bool pending_only);
Reservation LoadReservation(Tdm& dm, int id);
bool IsPending(const Row& reservation);

// The tables that other pending reservations hold during the span, touching ends included.
QList<int> TakenTableIds(Tdm& dm, const ReservationSpan& span, int except_reservation);
// The other pending reservations of a table, whenever they are.
Rows ReservationsOfTable(Tdm& dm, int table_id, int except_reservation);

void CheckReservation(const Tdm& dm, const Reservation& reservation);
// Adds it, or replaces it while it is pending, and queues the guest's message. Returns the id.
int SaveReservation(Tdm& dm, const Reservation& reservation);

// These leave a reservation alone that is no longer pending.
void CancelReservation(Tdm& dm, int id);
void MarkArrived(Tdm& dm, int id);
void ExpireReservations(Tdm& dm);

}  // namespace mensaro
