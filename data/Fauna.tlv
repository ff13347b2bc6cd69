Pes domácí
Koèka domácí
Kùò
Kráva
Ovce
Koza
Prase
Králík
Slepice
Kohout
Kachna
Husa
Krùta
Holub
Vrabec domácí
Sıkora koòadra
Kos èernı
Drozd zpìvnı
Špaèek obecnı
Vlaštovka obecná
Jiøièka obecná
Èáp bílı
Volavka popelavá
Labu velká
Kachna divoká
Sova pálená
Vır velkı
Puštík obecnı
Kánì lesní
Jestøáb lesní
Krahujec obecnı
Sokol stìhovavı
Poštolka obecná
Orel skalní
Orel moøskı
Luòák èervenı
Strakapoud velkı
Datel èernı
luna zelená
Kukaèka obecná
Sojka obecná
Straka obecná
Havran polní
Kavka obecná
Krkavec velkı
Pìnkava obecná
Stehlík obecnı
Hıl obecnı
Brhlík lesní
Èervenka obecná
Rehek domácí
Konipas bílı
Skøivan polní
Baant obecnı
Koroptev polní
Køepelka polní
Tetøev hlušec
Tetøívek obecnı
Ledòáèek øíèní
Dudek chocholatı
Èejka chocholatá
Racek chechtavı
Kormorán velkı
Lyska èerná
uhık obecnı
Jelen lesní
Srnec obecnı
Danìk skvrnitı
Muflon
Prase divoké
Zajíc polní
Veverka obecná
Jeek západní
Krtek obecnı
Rejsek obecnı
Netopır rezavı
Liška obecná
Jezevec lesní
Kuna lesní
Kuna skalní
Tchoø tmavı
Lasice kolèava
Hranostaj
Vydra øíèní
Bobr evropskı
Vlk obecnı
Rys ostrovid
Medvìd hnìdı
Koèka divoká
Los evropskı
Plch velkı
Myš domácí
Potkan
Køeèek polní
Hraboš polní
Sysel obecnı
Sviš horskı
Slon africkı
Lev
Tygr
Gepard
Levhart
Jaguár
Puma
irafa
Zebra
Hroch obojivelnı
Nosoroec
Velbloud
Lama
Alpaka
Klokan rudı
Koala
Panda velká
Lední medvìd
Tuleò obecnı
Mro
Lachtan
Delfín
Plejtvák obrovskı
Kosatka dravá
ralok bílı
Rejnok
Chobotnice
Sépie
Šimpanz
Gorila
Orangutan
Lemur kata
Pavián
Mandril
Lenochod
Pásovec
Mraveneèník
Ptakopysk
Ïábel medvìdovitı
Tapír
Okapi
Antilopa
Gazela
Pakùò
Bizon
Zubr
Jak
Buvol
Kozoroec
Kamzík horskı
Sob polární
Pštros dvouprstı
Emu hnìdı
Plameòák
Pelikán
Tuèòák císaøskı
Papoušek
Kakadu
Tukan
Kolibøík
Kondor
Sup
Albatros
Zmije obecná
Uovka obojková
Slepıš køehkı
Ještìrka obecná
elva bahenní
Krokodıl nilskı
Aligátor
Leguán zelenı
Chameleon
Varan komodskı
Gekon
Krajta
Kobra
Chøestıš
Mlok skvrnitı
Èolek horskı
Skokan hnìdı
Ropucha obecná
Rosnièka zelená
Kuòka
Axolotl
Kapr obecnı
Štika obecná
Pstruh obecnı
Candát
Sumec velkı
Lín
Úhoø øíèní
Okoun øíèní
Losos
Sleï
Treska
Tuòák
Makrela
Jeseter
Piraòa
Vèela medonosná
Èmelák
Vosa
Sršeò
Mravenec
Moucha
Komár
Baboèka paví oko
Otakárek fenyklovı
Bìlásek zelnı
Modrásek
Slunéèko sedmiteèné
Chroust obecnı
Roháè obecnı
Mandelinka bramborová
Kobylka
Cvrèek polní
Kudlanka náboná
Váka
Šváb
Blecha
Klíštì
Hlemıï zahradní
Slimák
íala
Pijavka
Medúza
Hvìzdice
Rak øíèní
Krab
Humr
Stonoka
Pavouk køiák
Štír
Ondatra pimová
Nutrie
Mıval
Fretka
Morèe
Èinèila
Osel
Mula
Kuøe
Pulec
