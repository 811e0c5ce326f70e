-- Rows every new database needs. The first administrator is not here: the
-- set-up adds that row with the password the person setting up gives, so no
-- password digest is ever shipped.

INSERT INTO Company (COMPANY_ID, COMPANY_NAME, COMPANY_VATID, COMPANY_POSTCODE, COMPANY_PHONE, COMPANY_FAX,
  BOOKBANK, BOOKBRANCH, PSP_RATE, COMPANY_BRANCH, PSP_RATE2,
  COMPANY_ADDR1, COMPANY_ADDR2, COMPANY_ADDR3, COMPANY_ADDR4, COMPANY_ADDR5,
  COMPANY_ADDR6, COMPANY_ADDR7, COMPANY_ADDR8, COMPANY_ADDR9, COMPANY_ADDR10,
  PSP_LOWSALARY, PSP_HIGHSALARY, PND_BOOK_NUMBER, PND_BOOK_DATE, COMPANY_LOGO,
  COMPANY_QUOTATION_PREFIX, COMPANY_RECEIPT_PREFIX, COMPANY_PURCHASEORDER_PREFIX,
  COMPANY_INVOICE_PREFIX, COMPANY_DELIVERYNOTE_PREFIX, COMPANY_PURCHASEREQUEST_PREFIX,
  PND_PT1, PND_PT2, SLC_ID, SLC_BANK, VAT_AMOUNT, BiNaTiJai_Num, Type_Paper, Type_Paper2,
  Cheque_Logo, RunningNumber, IS_APPEND_ADDSTEL, BRANCH, PSP_RATE_COMPANY, IS_EXPORT_ONLINE)
VALUES ('1', '', '', '', '', '',
  '', '', '0', '', '0',
  '', '', '', '', '',
  '', '', '', '', '',
  '0', '0', '', '', '',
  '', '', '',
  '', '', '',
  '', '', '', '', '7', '3', '0', '0',
  '', 0, '0', 'สาขาสำนักงานใหญ่', 0, '');

INSERT INTO Header (HeaderID, HeaderType, HeaderFormType, HeaderTitle) VALUES
  (1, 'สินค้า', 'invoice',  'Invoice::ใบแจ้งหนี้'),
  (2, 'สินค้า', 'receipt',  'Receipt::ใบเสร็จรับเงิน'),
  (3, 'สินค้า', 'delivery', 'Delivery Note::ใบส่งของ'),
  (4, 'บริการ', 'invoice',  'Invoice::ใบแจ้งหนี้'),
  (5, 'บริการ', 'receipt',  'Receipt::ใบเสร็จรับเงิน'),
  (6, 'บริการ', 'delivery', 'Delivery Note::ใบส่งของ');

INSERT INTO DetailPase (ID, TYPE1, TYPE2, TYPE3, TYPE4_1, TYPE4_2_1_1, TYPE4_2_1_2, TYPE4_2_1_3,
  TYPE4_2_1_4, TYPE4_2_1_4_DETAIL, TYPE4_2_2, TYPE4_2_3, TYPE5_1, TYPE5_2, TYPE5_3, TYPE5_4,
  TYPE5_5, TYPE5_6, TYPE5_7, TYPE5_8, TYPE6, TYPE6_detail)
VALUES ('1', 0, 0, 0, 0, 0, 0, 0, 0, '---', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '-----');

INSERT INTO PaseLookupName (PaseHead, PaseName) VALUES
  ('type1', 'เงินเดือน ค่าจ้าง ฯลฯ 40(1)'),
  ('type2', 'ค่าธรรมเนียม ค่านายหน้า 40(2)'),
  ('type3', 'ค่าแห่งลิขสิทธิ์ 40(3)'),
  ('type4_1', 'ดอกเบี้ย 40(4)(ก)'),
  ('type4_2_1_1', 'เงินปันผล อัตราร้อยละ 30'),
  ('type4_2_1_2', 'เงินปันผล อัตราร้อยละ 25'),
  ('type4_2_1_3', 'เงินปันผล อัตราร้อยละ 20'),
  ('type4_2_1_4', 'เงินปันผล อัตราอื่น'),
  ('type4_2_2', 'เงินปันผล กิจการได้รับยกเว้น'),
  ('type4_2_3', 'เงินปันผล กำไรส่วนที่ได้รับยกเว้น'),
  ('type5_1', 'รางวัล ส่วนลด ส่งเสริมการขาย'),
  ('type5_2', 'ค่าแสดงของนักแสดงสาธารณะ'),
  ('type5_3', 'ค่าจ้างทำของ'),
  ('type5_4', 'ค่าโฆษณา'),
  ('type5_5', 'ค่าเช่า'),
  ('type5_6', 'ค่าขนส่ง'),
  ('type5_7', 'ค่าบริการ'),
  ('type5_8', 'ค่าเบี้ยประกันวินาศภัย');

