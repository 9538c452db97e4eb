-- The shop as it opens: 200 tables, 2,000 dishes and 50,000 members. `ticks` counts from 1 (see shop_data.cpp).

insert into company (companyName, dcbName, addr, cont, tel) values ('好味居', '好味居', '东风路 18 号', '', '010-66668888');
insert into ck (id, mingcheng, pinyin) values (1, '主仓库', 'ZCK');
insert into ghs (id, mingcheng, pinyin) select n, '供货商' || n, 'GHS' || n from ticks where n <= 20 order by n;
insert into yg (id, zbianhao, mingcheng, pinyin, ticheng, leixing)
select n, '' || n, '员工' || n, 'YG' || n, 2, case when n > 30 then '厨师' else '服务员' end
from ticks where n <= 40 order by n;

insert into zyfl (id, mingcheng) select n, '区域' || n from ticks where n <= 5 order by n;
insert into zy (id, zbianhao, mingcheng, zyfl_id, leixing, yg_id, yg_mingcheng, danjia, zdxf, zhekou, zhuangtai,
                kssj, jssj, qlsj)
select n, substr('' || (1000 + n), 2), '台位' || n, n % 5 + 1, '区域' || (n % 5 + 1), n % 30 + 1,
       '员工' || (n % 30 + 1), case when n % 10 = 0 then 20 else 0 end, 0, 1, '空闲',
       '1970-01-01 00:00:00', '1970-01-01 00:00:00', '1970-01-01 00:00:00'
from ticks where n <= 200 order by n;

-- Every tenth dish is counted in stock, and every twentieth earns a commission.
insert into spfl (id, mingcheng, zk, dyj, dyj2) select n, '分类' || n, 1, '', '' from ticks where n <= 40 order by n;
insert into sp (id, zbianhao, mingcheng, pinyin, danwei, spfl_id, spfl_mingcheng, danjia, hyjia, avgprice, sfjkc,
                xiaxian, sfzdxf, sfdz, sftc, tcjine, jzticheng, IsJiFen, IsFanQuan)
select n, '' || (10000 + n),
       substr('红清干香酱白爆水', n % 8 + 1, 1) || substr('烧蒸炒煮炸焖卤', n % 7 + 1, 1) ||
           substr('鸡鸭鱼虾肉蟹笋菇蛋', n % 9 + 1, 1) || n,
       substr('HQGXJBBS', n % 8 + 1, 1) || substr('SZCZZML', n % 7 + 1, 1) || substr('JYYXRXSGD', n % 9 + 1, 1) || n,
       '份', n % 40 + 1, '分类' || (n % 40 + 1), 10 + n % 70, 9 + n % 70, 4 + n % 20,
       case when n % 10 = 0 then 1 else 0 end, 0, 0, 1, case when n % 20 = 0 then 1 else 0 end, 1, 0, 1, 1
from ticks where n <= 2000 order by n;

-- The kinds of half the members follow their points.
insert into hycard (id, kaleixing, xiaxian, jifen, jifencz, spdz, sfhymoney)
select n, '会员卡' || n, (n - 1) * 1000, 10, 1, 1 - 0.05 * n, 0 from ticks where n <= 4 order by n;
insert into hy (id, mingcheng, pinyin, cardno, dianhua, mm, ye, jifen, totalScore, cardkind, cardkindno,
                autoUpdateCardKind, beginScore, bkriqi, buyfirst, dizhi, area, zyid, zyxm, zytc)
select m.n, substr('王李张刘陈杨黄赵周吴徐', m.n % 11 + 1, 1) || substr('伟芳娜敏静丽强磊军洋勇艳杰', m.n % 13 + 1, 1) ||
           substr('华明平红刚英兰', m.n % 7 + 1, 1),
       substr('WLZLCYHZZWX', m.n % 11 + 1, 1) || substr('WFNMJLQLJYYYJ', m.n % 13 + 1, 1) ||
           substr('HMPHGYL', m.n % 7 + 1, 1),
       '' || (80000000 + m.n), '139' || (10000000 + m.n * 37), '', 5000, m.n % 4000, m.n % 4000,
       '会员卡' || (m.n % 4000 / 1000 + 1), m.n % 4000 / 1000 + 1, m.n % 2, 0, issued.opened, '1985-06-15 00:00:00',
       '东风路 ' || m.n || ' 号', '', m.n % 30 + 1, '员工' || (m.n % 30 + 1), case when m.n % 10 = 0 then 5 else 0 end
from ticks m join ticks issued on issued.n = m.n * 6 - 5 where m.n <= 50000 order by m.n;
