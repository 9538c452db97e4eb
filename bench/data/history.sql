-- Three years of trade, one bill for each of the `ticks`, in rows like those that the rules write.

-- Of 50 bills two are merged and five are takeaways, and every third is a member's. One in 499 is on account.
create table bills as
select n, opened, closed, shift,
       case when n % 50 in (11, 12) then n / 50 + 3 else 0 end as merged,
       case when n % 50 = 12 then n - 1 else n end as payment,
       case when n % 10 = 5 then 0 else n * 7 % 200 + 1 end as seat,
       case when n % 10 = 5 then '外卖' else substr('' || (1001 + n * 7 % 200), 2) end as code,
       case when n % 3 = 0 then n * 131 / 3 % 50000 + 1 else 0 end as guest,
       case when n % 499 = 0 and n % 50 not in (5, 11, 12) then 2 else 1 end as state,
       case when n % 20 = 0 then 5 else 0 end as discount,
       case when (n - 1) % 274 < 137 then '午餐' else '晚餐' end as meal
from ticks order by n;

-- Eight lines a bill. One in 199 is returned, one in 211 given, and one in 101 has a named cook.
insert into xsc (id, xs_id, zy_id, zy_mingcheng, sp_id, sp_mingcheng, sp_danwei, sp_sfzdxf, danjia, zhekou, shuliang,
                 jine, chengben, ticheng, bz, zt, qtzt, xfriqi, isprint, csid, csname, IsJiFen, IsFanQuan,
                 ZengCai_ygid, union_id, sp_dbsp, sp_sfjkc, sp_sfdz, sp_tcfs, sp_jzticheng, hyzhekou, spzhekou,
                 yg_id, ck_id)
select line, n, seat, code, sp.id, mingcheng, danwei, 0, danjia, 1, 1,
       case when line % 199 = 0 or line % 211 = 0 then 0 else danjia end, avgprice, sftc, '', '即起',
       case when line % 199 = 0 then '退菜' when line % 211 = 0 then '赠送' end, opened, 0,
       case when line % 101 = 0 then 31 else 0 end, case when line % 101 = 0 then '员工31' else '' end, 1, 1,
       case when line % 211 = 0 then 1 else 0 end, merged, 0, sfjkc, 1, sftc, 0, 1, 1, sftc * (n % 30 + 1), 1
from (select bills.*, (bills.n - 1) * 8 + course.n as line
      from bills cross join (select n from ticks where n <= 8) course) ordered
cross join sp where sp.id = (line * 613 + n / 274) % 2000 + 1 order by line;

create table totals as
select bills.*, gross, gross - discount as due
from (select xs_id, sum(jine) as gross from xsc group by xs_id) sums join bills on bills.n = xs_id;

insert into xs (id, zbianhao, zy_mingcheng, zy_id, kssj, jssj, djzt, gscc_id, canduan, ismiandan, kdren, mlyh, jsr_id,
                jsr_tc, yg_id, union_id, rs, bz, xfjine, ssjine, ysjine, yhjine, zfjine, zljine, hy_id, hy_mingcheng,
                jifen)
select n, '' || (20230000 + n), code, seat, opened, closed, state, payment, meal, 0, 'admin', 0,
       case when n % 40 = 0 then 2 else 0 end, case when n % 40 = 0 then 10 end, n % 30 + 1, merged, n % 6 + 1, '',
       gross, due, due, discount, due, 0, guest, coalesce(hy.mingcheng, ''), case when guest > 0 then 30 else 0 end
from totals left join hy on hy.id = guest order by n;

insert into "union" (id, zbianhao, zy_mingcheng, kssj, jssj, djzt, gscc_id, canduan, ismiandan, kdren, mlyh, xs_count,
                     rs, bz, jifen, xfjine, ssjine, ysjine, yhjine, zfjine, zljine, hy_id, hy_mingcheng)
select union_id, min(zbianhao), min(zy_mingcheng) || ',' || max(zy_mingcheng), max(kssj), max(jssj), 1, min(gscc_id),
       min(canduan), 0, 'admin', 0, 2, sum(rs), '', max(jifen), sum(xfjine), sum(ssjine), sum(ysjine), 0, sum(zfjine),
       0, max(hy_id), max(hy_mingcheng)
from xs where union_id > 0 group by union_id order by union_id;

-- Paying a merged bill stamps only its header.
update xs set zbianhao = null, jssj = null, xfjine = null, ssjine = null, ysjine = null, yhjine = null, zfjine = null,
              hy_id = null, hy_mingcheng = '', jifen = null
where union_id > 0;

insert into gscc (id, portName, GuaZhang_JinE, MianDan_JinE, daijinquanleixing, yh_lastzje, yh_fs, yh_jine, yh_zzyh,
                  xianjin, zljine, daijinquan, daijinquanmz, yinhangka, kahao, chuzhika, hy_id, hy_cardno, fanquan,
                  fapiao, jzriqi, isUpload)
select payment, '系统默认端', case when state = 2 then due else 0 end, 0, '', due + discount, 0, discount, discount,
       case when state = 1 and guest = 0 and payment % 2 = 0 then due else 0 end, 0, 0, 0,
       case when state = 1 and guest = 0 and payment % 2 = 1 then due else 0 end, '',
       case when state = 1 and guest > 0 then due else 0 end, guest,
       case when guest > 0 then '' || (80000000 + guest) else '' end, 0, 0, closed, shift
from (select payment, max(state) as state, max(guest) as guest, sum(due) as due, sum(discount) as discount,
             max(closed) as closed, max(shift) as shift from totals group by payment) paid
order by payment;

insert into jjb (id, portName, jbsj, jiaobanren, jiaobr_id, jiebanren, jiebr_id, bz, scylzj, xs, zje, jbjine, yljine)
select shift, '系统默认端', max(opened), '员工1', 1, '员工2', 2, '', 500, sum(due), sum(due), sum(due), 500
from totals where shift > 0 group by shift order by shift;

insert into jzdpx (bh, riqi, sz, lastbh) select 274, opened, 0, '' from ticks where n % 274 = 1 order by n;
insert into dypx (bh, riqi) select 548, opened from ticks where n % 274 = 1 order by n;

-- Each member's opening amount, and as many top-ups.
insert into hychongmoney (hybianhao, hycardno, cardkindno, riqi, sfmoney, czmoney, shuoming, bz, fkfangshi, portName,
                          isUpload, zyid, zytc)
select hy.id, cardno, cardkindno, opened, 500, 500, case when n % 6 = 1 then '会员期初金额' else '充值' end, '', '现金',
       '系统默认端', shift, zyid, case when n % 60 = 4 then 5 else 0 end
from ticks join hy on hy.id = case when n % 6 = 1 then n / 6 + 1 else n * 131 % (n / 6 + 1) + 1 end
where n % 3 = 1 order by n;

insert into addjf (hybianhao, hycardno, hymingcheng, jifen, bz, riqi)
select hy.id, cardno, mingcheng, 100, '兑换', opened from ticks join hy on hy.id = n / 6 where n % 60 = 0 order by n;

insert into changehymoney (zyid, zymc, fkhbh, fcardno, fjine, tkhbh, tcardno, tjine, jine, bz, riqi)
select 1, '员工1', n / 6, '' || (80000000 + n / 6), 500, 1, '80000001', 500, 100, '', opened
from ticks where n % 300 = 0 order by n;

-- A purchase of 20 goods each day, so each of the 200 gets a lot every ten days. All lots are used up.
insert into jh (id, zbianhao, sfjine, curyhjine, curqkjine, isUpload, gsh_id, yg_id, riqi, zshuliang, zjine, yfjine,
                yhjine, qkjine, bz)
select n / 274 + 1, 'JH' || (2300000 + n), 2200, 0, 0, shift, n / 274 % 20 + 1, 1, opened, 220, 2200, 2200, 0, 0, ''
from ticks where n % 274 = 1 order by n;

insert into jhc (id, xs_id, sp_id, ck_id, danjia, shuliang, jine, riqi, ghs_id, yg_id)
select (jh.id - 1) * 20 + n, jh.id, (((jh.id - 1) * 20 + n - 1) % 200 + 1) * 10, 1, 10, 11, 110, riqi, gsh_id, 1
from jh cross join (select n from ticks where n <= 20) item order by 1;

insert into kc (id, sp_id, ck_id, shuliang, jinjia, jhrq, jh_id, jhsl, leixing)
select id, sp_id, 1, 0, 10, riqi, xs_id, shuliang, '公司进货' from jhc order by id;

insert into kclist (kc_id, shuliang, xs_id, leixing)
select (xs_id - 1) / 2752 * 200 + sp_id / 10, 1, id, '销售菜品' from xsc where sp_sfjkc = 1 order by id;

-- Ten reservations, three entries in the cash book and 55 in each log a day.
insert into khyd (id, ydzt_id, xingming, dianhua, shouji, beizhu, zy_mingcheng, ydriqi, qxriqi, hy_id, hy_mingcheng, ydzt)
select n, 1, '客人' || n, '', '', '', code, opened, closed, 0, '', '已到' from bills where n % 27 = 0 order by n;

insert into khydtw (khyd_id, zy_id, is_dc, ydzt_id, ydriqi, qxriqi, zyfl_id, zy_mingcheng, rs, ydjine)
select n, seat, 0, 1, opened, closed, seat % 5 + 1, code, 4, 0 from bills where n % 27 = 0 order by n;

insert into gsqtsz (gsmc, srxm, jine, bz, yg_id, rq, lx, isUpload)
select '好味居', '杂费', -50, '', 1, opened, '支出', shift from ticks where n % 90 = 0 order by n;

insert into record (zybh, zymc, content, leixing, riqi, bz1, bz2)
select 1, 'admin', '修改了账单 ' || n, '业务操作', opened, '', '' from ticks where n % 5 = 0 order by n;

insert into SysLog (UserName, RecTime, FormName, ActionName, Memo)
select 'admin', '' || opened, '结账', '预打账单', code from bills where n % 5 = 0 order by n;

drop table totals;
drop table bills;
