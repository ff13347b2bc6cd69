Byl pozdní veèer - první máj - veèerní máj - byl lásky èas.
Hrdlièèin zval ku lásce hlas, kde borovı zavánìl háj.
O lásce šeptal tichı mech, kvìtoucí strom lhal lásky el.
Svou lásku slavík rùi pìl, rùinu jevil vonnı vzdech.
Jezero hladké v køovích stinnıch zvuèelo temnì tajnı bol.
Bøeh je objímal kol a kol.
A slunce jasná svìtù jinıch bloudila blankytnımi pásky, planoucí tam co slzy lásky.
Ouplné luny krásná tváø, tak bledì jasná, jasnì bledá.
Daleká cesta má! Marné volání!!
Hynku! Viléme!! Jarmilo!!!
Zemøela matka a do hrobu dali, siroty po ní zùstaly.
Ji jedenáctá odbila, a lampa ještì svítila, a lampa ještì hoøela, co nad klekadlem visela.
Okolo lesa pole lán, hoj, jede, jede z lovu pán.
U lavice dítì stálo, z plna hrdla køièelo.
Na topole podle lávky v soumrak sedìl vodník malı.
Svi, mìsíèku, svi.
Hoj, ty Štìdrı veèere, ty tajemnı svátku, co nám neseš?
Kde domov mùj, kde domov mùj?
Voda huèí po luèinách, bory šumí po skalinách.
V sadì skví se jara kvìt, zemskı ráj to na pohled!
A to je ta krásná zemì, zemì èeská, domov mùj!
Aj zde leí zem ta, pøed okem mım slzy ronícím, nìkdy kolébka, nyní národu mého rakev.
Vìøím i já Bohu, e po pøejití vichøic hnìvu vláda vìcí tvıch k tobì se zase navrátí, ó lide èeskı!
Opustíš-li mne, nezahynu. Opustíš-li mne, zahyneš!
Zde leí Jiøí Wolker, básník, jen miloval svìt a pro spravedlnost jeho šel se bít.
Døív ne moh srdce k boji vytasit, zemøel, mlád dvacet ètyøi let.
Tak nám zabili Ferdinanda, øekla posluhovaèka k panu Švejkovi.
Kterého Ferdinanda, paní Müllerová? Já znám dva Ferdinandy.
ivil se prodejem psù, ošklivıch neèistokrevnıch oblud, kterım padìlal rodokmeny.
Veliká doba ádá veliké lidi.
Jsou nepoznaní hrdinové, skromní, bez slávy a historie Napoleona.
Na Bìlehrad! Na Bìlehrad!
Tak po válce v šest hodin veèer U kalicha!
Kam s ním?
Šastná to ena!
Lomikare! Lomikare! Do roka a do dne!
Vidím mìsto veliké, jeho sláva hvìzd se dotıká.
Jdi, Adame. Jdi, Evo.
Hospodine, pomiluj ny! Jezukriste, pomiluj ny!
Svatı Václave, vévodo èeské zemì, kníe náš, pros za nás Boha, svatého Ducha!
Nedej zahynouti nám i budoucím.
Kto jsú boí bojovníci a zákona jeho, proste od Boha pomoci a úfajte v nìho.
Nepøátel se nelekajte, na mnoství nehleïte.
Hej, Slované, ještì naše slovanská øeè ije.
Hej, mistøe, vstaò bystøe!
Ta naše písnièka èeská, ta je tak hezká.
Skákal pes pøes oves, pøes zelenou louku.
Šel za ním myslivec, péro na klobouku.
Koèka leze dírou, pes oknem, pes oknem.
Nebude-li pršet, nezmoknem.
Pec nám spadla, pec nám spadla, kdopak nám ji postaví?
Starı pecaø není doma a mladı to neumí.
Prší, prší, jen se leje, kam koníèky pojedeme?
Pojedeme na luka, a kukaèka zakuká.
Já do lesa nepojedu, já se bojím medvìda.
Èíeèku, èíeèku, ptáèku malièkı, povìz mnì, jak sejí mák.
Travièka zelená, to je moje potìšení.
Holka modrooká, nesedávej u potoka.
V potoce je hastrmánek, zatahá tì za copánek.
Mìla babka ètyøi jabka a dìdoušek jen dvì.
Dej mi, babko, jedno jabko, budem mít po tøech.
Kalamajka mik mik mik, oøíšková panenka.
Kolo, kolo mlınskı, za ètyøi rınskı.
Kolo se nám polámalo, cink!
Vaøila myšièka kašièku na zeleném rendlíèku.
Tomu dala, tomu dala, tomu dala, tomu dala, a tomu nic nedala.
Paci, paci, pacièky, to jsou moje ruèièky.
Vyletìla holubièka ze skály.
Já mám konì, vranı konì, to jsou konì mí.
Koupím já si konì vranı.
Hoøela lípa, hoøela.
Pásla oveèky v zeleném hájeèku.
Pásla oveèky v èerném koíšku.
Ach synku, synku, doma-li jsi?
Tluèe bubeníèek, tluèe na buben.
Kdyby byl Bavorov, co jsou Vodòany.
Jede, jede poštovskı panáèek, jede, jede poštovskı pán.
Šla Nanynka do zelí, natrhala lupení.
Èerné oèi, jdìte spát.
ádnı neví, co jsou Domalice.
Ach, není tu, není, co by mì tìšilo.
Okolo Frıdku cestièka.
Kdy jsem já slouil to první léto.
Bejvávalo, bejvávalo dobøe.
Proè bychom se netìšili, kdy nám Pán Bùh zdraví dá.
Halí, belí, koupím ti koníèka vranıho.
Utíkej, Káèo, utíkej.
Sluníèko, sluníèko, popojdi malièko.
Bude zima, bude mráz, kam se, ptáèku, kam se schováš?
Bìí liška k Táboru, nese pytel zázvoru.
Zajíèek ve své jamce sedí sám, sedí sám.
Uboátko, co je ti, e nemùeš skákati?
Foukej, foukej, vìtøíèku, shoï mi jednu hruštièku.
Šel tudy, mìl dudy.
Stojí hruška v širém poli, vršek se jí zelená.
Moravo, Moravo, Moravièko milá.
Komáøi se enili.
Pod našima okny teèe vodièka.
Spi, dìátko, spi.
Houpy, houpy, koèka snìdla kroupy.
Jedna, dvì, Honza jde, nese pytel mouky.
Chodí Pešek okolo, nese pytel popela.
Èáp ztratil èepièku, mìla barvu barvièku.
Tancovala ryba s rakem a petrel s pastinákem.
Kdyby tady byla taková panenka.
Èervenı šáteèku, kolem se toè.
Beskyde, Beskyde, kdo po tobì jede?
Dobrú noc, má milá, dobrú noc.
Malièká su, husy pasu.
Horo, horo, vysoká jsi.
Zahuèaly hory, zahuèaly lesy.
Tancuj, tancuj, vykrúcaj.
Nesem vám noviny, poslouchejte.
Narodil se Kristus Pán, veselme se.
Pùjdem spolu do Betléma, dudaj, dudaj, dudaj dá.
Pásli ovce Valaši pøi betlémské salaši.
Štìdrej veèer nastal, koledy pøichystal.
Chtíc, aby spal, tak zpívala.
Jak jsi krásné, neviòátko.
Den pøeslavnı jest k nám pøišel.
Byla cesta, byla ušlapaná.
My tøi králové jdeme k vám, štìstí, zdraví vinšujem vám.
Dej Bùh štìstí tomu domu.
Hody, hody, doprovody, dejte vejce malovanı.
Hrneèku, vaø!
Hrneèku, dost!
Za devatero horami a devatero øekami.
A jestli neumøeli, ijí tam dodnes.
Zazvonil zvonec a pohádky je konec.
Z betlémské krajiny, pozor dejte.
Z rùe kvítek vykvet nám, radujme se.
Z ivota èistého, z rodu královského, nám, nám narodil se.
Andìl se jim ukázal, do Betléma jít kázal.
Panímámo, vstaòte, koledu nám dejte.
My zpíváme, víme komu.
Jeíšku, panáèku, já tì budu kolébati.
Hajej, nynej, Jeíšku.
Slyšte, slyšte, pastuškové.
Na tom praskım mostì rozmarına roste.
Já jsem z Kutnı Hory, koòskı handlíø.
Ej, padá, padá rosièka.
Mezi horami lipka zelená.
Teèe voda proti vodì.
ába skáèe po blátì, koupíme jí na gatì.
Hledaj pravdy, slyš pravdu, uè sì pravdì, miluj pravdu, prav pravdu, dr pravdu, braò pravdy a do smrti.
Byli jsme pøed Rakouskem, budeme i po nìm!
Otèe náš, jen jsi na nebesích, posvì se jméno tvé.
Pøijï království tvé, buï vùle tvá jako v nebi, tak i na zemi.
Chléb náš vezdejší dej nám dnes.
Na poèátku stvoøil Bùh nebe a zemi.
Zdrávas, Maria, milosti plná, Pán s tebou.
Blahoslavení chudí duchem, nebo jejich jest království nebeské.
A odpus nám naše viny, jako i my odpouštíme našim viníkùm.
A neuveï nás v pokušení, ale zbav nás od zlého.
