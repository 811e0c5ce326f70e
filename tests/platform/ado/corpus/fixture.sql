-- Rows for the dialect's corpus, loaded after db/schema.sql and db/seed.sql.
-- They hold the traps the program's SQL meets: Thai names (with leading
-- vowels), months written "03" and "3", amounts as "1,234.50" text, Nulls,
-- mixed letter case, keys as "0001" text.

INSERT INTO LOGIN (USERNAME, ENCODE_PASSWORD, FULLNAME, Admin) VALUES
  ('admin', 'A1B2', 'ผู้ดูแลระบบ', -1),
  ('Somchai', 'C3D4', 'สมชาย ใจดี', 0);

INSERT INTO CUSTOMER (CUSTOMER_NO, NAME, ADDRESS) VALUES
  ('0001', 'บริษัท กมล จำกัด', 'กรุงเทพฯ'),
  ('0002', 'Acme Trading', NULL),
  ('0010', 'ACME trading', 'Chiang Mai');

INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME, ADDRESS, IS_PSK, SALARY) VALUES
  ('E01', 'เกษม ดีงาม', '1 ถนนสุขุมวิท', '1', 15000),
  ('E02', 'กมล สุขใจ', '2 ถนนพระราม 4', '1', 12000),
  ('E03', 'ขจร ศรีสุข', NULL, '0', NULL);

INSERT INTO PUTUKHARK (PUTUKHARK_CODE, PUTUKHARK_NAME, PUTUKHARK_VATID, PUTUKHARK_ADDRESS, IS_COMPANY) VALUES
  ('0001', 'เกษม ดีงาม', '1111111111', '9 ซอยร่วมฤดี', '0'),
  ('0002', 'ขจร ศรีสุข', '2222222222', NULL, '0'),
  ('0003', 'กมล สุขใจ', '3333333333', '7 ถนนสีลม', '0'),
  ('0004', 'ไก่ทอง การค้า', '4444444444', NULL, '1'),
  ('0005', 'แก้วใส', '5555555555', NULL, '0');

INSERT INTO DOTRAN (DOTRAN_CODE, DOTRAN_VATID, DOTRAN_NAME) VALUES
  ('0001', '0105555000001', 'โชคดี บัญชี'),
  ('0002', '0105555000002', 'ขจร การบัญชี'),
  ('0003', '0105555000003', 'บริษัท ตัวแทน');

-- Invoices: the third number is in lower case; amounts are "#,##0.00" text.
INSERT INTO Invoice (InvoiceNo, InvoiceDate, InvoiceName, InvoiceGrandTotal, InvoiceVAT, InvoiceNetTotal, InvoiceSale, Type) VALUES
  ('IV66-001', '05/03/2566', 'บริษัท กมล จำกัด', '1,605.00', '105.00', '1,500.00', '0.00', 'สินค้า'),
  ('IV66-002', '20/12/2566', 'Acme Trading', '535.00', '35.00', '500.00', '100.00', 'บริการ'),
  ('iv66-010', '02/01/2567', 'ACME trading', '1,234.50', '0.00', '1,234.50', '0.00', 'บริการ'),
  ('IV67-001', '15/01/2567', NULL, '100.00', '7.00', '93.00', '0.00', 'สินค้า');

INSERT INTO ItemInvoice (InvoiceNo, ItemNo, ItemName, ItemQuantity, ItemUnitPrice, ItemAmount) VALUES
  ('IV66-001', '2', 'ปากกา', '10', '50.00', '500.00'),
  ('IV66-001', '10', 'สมุด', '5', '200.00', '1,000.00'),
  ('IV66-001', '', 'ค่าขนส่ง', '1', '0.00', '0.00'),
  ('IV66-001', NULL, 'หมายเหตุ', NULL, NULL, NULL),
  ('IV66-001', '1', 'ดินสอ', '1', '0.00', '0.00');

INSERT INTO Receipt (ReceiptNo, ReceiptDate, ReceiptName, InvoiceNo, ReceiptGrandTotal, ReceiptSale, Type) VALUES
  ('RC66-001', '15/03/2566', 'บริษัท กมล จำกัด', 'IV66-001', '1,605.00', '105.00', 'บริการ'),
  ('RC66-002', '21/12/2566', 'Acme Trading', 'IV66-002', '535.00', '0.00', 'บริการ'),
  ('RC66-003', '22/03/2566', 'แก้วใส', NULL, '1,500.00', '', 'สินค้า');

INSERT INTO PurchaseOrder (PurchaseOrderNo, PurchaseOrderDate, PurchaseOrderName) VALUES
  ('PO66-001', '01/03/2566', 'แก้วใส'),
  ('PO66-002', '02/03/2566', NULL),
  ('PO66-003', '03/03/2566', 'กมล สุขใจ'),
  ('PO66-004', '04/03/2566', 'แก้วใส');

INSERT INTO Quotation (QuotationNo, QuotationDate, QuotationName) VALUES
  ('QT66-0001', '01/02/2566', 'บริษัท กมล จำกัด'),
  ('QT66-0009', '02/02/2566', 'Acme Trading'),
  ('QT66-0010', '03/02/2566', 'Acme Trading');

-- Quotation lines: "Pen" and "PEN" are one item name for the old engine.
INSERT INTO Item (QuotationNo, ItemNo, ItemName, ItemDescription, ItemQuantity, ItemUnitPrice, ItemUOM) VALUES
  ('QT66-0001', '1', 'Pen', 'blue', '10', '5.00', 'ด้าม'),
  ('QT66-0009', '1', 'PEN', 'red', '20', '6.00', 'ด้าม'),
  ('QT66-0009', '2', 'สมุด', 'A4', '5', '25.00', 'เล่ม');

INSERT INTO VatSale (VatSaleNo, VatSale_Month, VatSale_Year, CompanyName, Sale_Total, Vat_Total) VALUES
  ('0001', '03', '2566', 'บริษัท ทดสอบ', '1,500.00', '105.00'),
  ('0002', '12', '2566', 'บริษัท ทดสอบ', '500.00', '35.00'),
  ('0003', NULL, '2566', 'บริษัท ทดสอบ', '0.00', '0.00'),
  ('0004', '1', '2567', 'บริษัท ทดสอบ', '100.00', '7.00');

INSERT INTO VatSale_Detail (VatSaleNo, VatSale_DetailNo, TaxInvoiceNo, TaxInvoiceDetail, Sale_Total) VALUES
  ('0001', '10', 'IV66-010', 'สมุด', '100.00'),
  ('0001', '2', 'IV66-002', 'ปากกา', '200.00'),
  ('0001', '1', 'IV66-001', 'ดินสอ', '1,200.00');

INSERT INTO VatBuy (VatbuyNo, Vatbuy_Month, Vatbuy_Year, buy_Total) VALUES
  ('0001', '03', '2566', '2,000.00'),
  ('0002', '01', '2565', '300.00');

INSERT INTO VatBuy_Detail (VatbuyNo, Vatbuy_DetailNo, TaxInvoiceNo, TaxInvoiceDetail, buy_Total) VALUES
  ('0001', '10', 'B-10', NULL, '10.00'),
  ('0001', '9', 'B-9', 'ค่าน้ำ', '9.00'),
  ('0001', '1', 'B-1', 'ค่าไฟ', '1.00');

INSERT INTO PP30 (PP30_No, PP30_Year, PP30_Month, PP30_Date) VALUES
  ('0001', '2566', '12', '15/01/2567'),
  ('0002', '2566', '3', '10/04/2566'),
  ('0003', '2567', '01', '29/02/2568'),
  ('0004', '2566', '03', '05/04/2566');

-- Certificates: book 1 holds numbers 001, 002 and 007; book 2 has none.
INSERT INTO BIHARKNATIJAI (BOOK_NUMBER, [NUMBER], PUHARK_NAME, PUHARK_VATID, PUTUKHARK_NAME, P3, P53, CREATE_DATE,
                           DOTRAN_VATID, TYPE1_AMOUNT, TYPE1_RATE, TYPE2_AMOUNT, TYPE2_RATE) VALUES
  ('1', '001', 'บริษัท ทดสอบ', '0105555012345', 'เกษม ดีงาม', '1', '0', '05/03/2566', '', 10000, 3, NULL, NULL),
  ('1', '002', 'บริษัท ทดสอบ', '0105555012345', 'ขจร ศรีสุข', '1', '0', '18/03/2566', '', 1234.5, 5, 200, 3),
  ('1', '007', 'บริษัท ทดสอบ', '0105555012345', 'แก้วใส', '0', '1', '01/04/2566', '0105555000001', 3000, 3, NULL, NULL),
  ('3', '001', 'บริษัท ทดสอบ', '0105555012345', 'กมล สุขใจ', '1', '0', '12/03/2565', '', 500, 1, NULL, NULL);

INSERT INTO PND_DETAIL (PND_TYPE, PND_ID, BIHARKNATIJAI_ID) VALUES
  ('PND3', 12, 1),
  ('PND3', 12, 2),
  ('PND53', 12, 3);

-- Monthly PND1 returns with their amounts as text, and their lines.
INSERT INTO PND1 (ID, PND_MONTH, PND_YEAR, PRINT_DATE, GAMOUNT2, GAMOUNT3, OTHER_MONEY, GRAND_TOTAL) VALUES
  ('1', '03', '2566', '05/04/2566', '1,234.50', '37.04', '0.00', '1,271.54'),
  ('2', '3', '2566', '28/03/2566', '100.00', '', NULL, '100.00'),
  ('3', '01', '2567', '01/02/2567', '2,000.00', '60.00', '10.00', '2,070.00');

INSERT INTO PND1_DETAIL (PND_ID, PND_TYPE, EMPLOYEE_NO, employee_name, Employee_CARDID, salary_total, employee_total, PND_Case) VALUES
  ('1', '1', 'E01', 'เกษม ดีงาม', '3100000000001', 15000, 450, 1),
  ('1', '1', 'E02', 'กมล สุขใจ', '3100000000002', 12000, 360, 1),
  ('2', '1', 'E01', 'เกษม ดีงาม', '3100000000001', 15000.5, 450.25, 1),
  ('3', '2', 'E03', 'ขจร ศรีสุข', '3100000000003', 5000, 150, 2);

INSERT INTO PND2 (ID, PND_MONTH, PND_YEAR) VALUES
  ('1', '03', '2566'),
  ('2', '04', '2566');

INSERT INTO PND2_DETAIL (PND_ID, PND_TYPE, EMPLOYEE_NO, employee_name, Rate_pase, bank_book, salary_total, employee_total, PND_Case) VALUES
  ('1', '1', '0001', 'เกษม ดีงาม', '15', 'B1', 1000, 150, 1),
  ('1', '2', '0003', 'กมล สุขใจ', '10', 'B2', 2000, 200, 1),
  ('2', '2', '0003', 'กมล สุขใจ', '10', 'B2', 500.5, 50.05, 1),
  ('2', '3', '0002', 'ขจร ศรีสุข', '15', NULL, 300, 45, 2);

INSERT INTO SPS110 (ID, SPS_MONTH, SPS_YEAR, SALARY_TOTAL) VALUES
  ('1', '3', '2566', 27000),
  ('2', '12', '2566', 15000),
  ('3', '10', '2565', 1000);

INSERT INTO SPS110_DETAIL (SPS_ID, EMPLOYEE_NO, employee_name, salary_total, employee_total) VALUES
  ('1', 'E01', 'เกษม ดีงาม', 15000, 750),
  ('1', 'E02', 'กมล สุขใจ', 12000, 600),
  ('2', 'E01', 'เกษม ดีงาม', 15000, 750);

INSERT INTO Bank (BankID, BankName) VALUES
  ('0001', 'ธนาคารกรุงไทย'),
  ('0002', 'ธนาคารออมสิน');

INSERT INTO Cheque (ChequeID, ChequeDate, ChequePay, ChequeAmount, ChequeBank, ChequeNumber) VALUES
  ('0001', '05/03/2566', 'แก้วใส', 1500, '0001', '1001'),
  ('0002', '06/03/2566', 'กมล สุขใจ', 2500.75, '0002', '1002'),
  ('0003', '07/03/2566', 'เกษม ดีงาม', 100, '0001', '1003'),
  ('0004', '07/04/2566', 'กมล สุขใจ', 50, '0001', '1004');
