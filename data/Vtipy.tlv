Pøijde pán k lékaøi: Pane doktore, všichni mì pøehlíejí. Lékaø: Další, prosím!
Pane doktore, pøipadám si jako pes. A odkdy? Od štìnìte.
Pane doktore, hroznì zapomínám. A odkdy? Odkdy co?
Proè nosí sloni èervené ponoky? Aby se mohli schovat v jahodách. Vidìl jsi nìkdy slona v jahodách? No vidíš, jak to funguje.
Maminko, ve škole mi øíkají lháøi! Ale Pepíèku, vdy ty do školy vùbec nechodíš.
Tati, dneska jsem se ve škole jako jedinı pøihlásil! A na co se paní uèitelka ptala? Kdo rozbil okno.
Pepíèku, jmenuj pìt zvíøat, která ijí v Africe. Dva lvi a tøi irafy.
Pepíèku, proè jdeš pozdì? Paní uèitelko, sama jste øíkala, e uèit se není nikdy pozdì.
Pane vrchní, v polévce mi plave moucha! Nebojte se, pane, ona se neutopí.
Pane vrchní, je ta ryba èerstvá? To nevím, já tu dìlám teprve tıden.
Jak se øíká bumerangu, kterı se nevrací? Klacek.
Proè kostlivec nešel na ples? Nemìl s kım, vlastnì nemìl ani tìlo.
Ahoj, jak se máš? Jako pes. Tak proè neštìkáš?
Pane doktore, zbıvají mi jen tøi minuty ivota! Vydrte chvilku, hned se vám budu vìnovat.
Pøijde zajíc do obchodu: Máte mrkev? Nemáme. Druhı den znovu: Máte mrkev? Nemáme, a jestli se ještì jednou zeptáš, pøibiju ti uši ke stolu! Tøetí den: Máte høebíky? Nemáme. A mrkev?
Co si koupí blecha, kdy vyhraje v loterii? Vlastního psa.
Pøijde Skot k lékaøi: Kolik stojí první návštìva? Pìt set. A kadá další? Dvì stì. Tak dobrı den, pane doktore, jsem tu zase.
Proè si irafa nekupuje šálu? Stála by ji celou vıplatu.
Jdou dvì myši a kolem proletí netopır. Jedna povídá: Hele, andìl!
Jak se jmenuje medvìd, kterı ztratil všechny zuby? Gumídek.
Co je malé, luté a skáèe to po stromech? Citron, kterı se nauèil skákat.
Proè slepice pøešla silnici? Aby se dostala na druhou stranu.
Uèitel: Kdo mi øekne, co je to nekoneèno? Pepíèek: Poslední hodina pøed prázdninami.
Proè je uèebnice matematiky tak smutná? Má v sobì samé problémy.
Potká nula osmièku a povídá: Sluší ti ten pásek!
Manel: Miláèku, co chceš k narozeninám? Manelka: Nic. Manel: Vıbornì, to mám koupené od loòska.
Jak poznáš, e v lednièce byl slon? Podle šlápot v másle.
Kolik slonù se vejde do auta? Ètyøi, dva vpøedu a dva vzadu. A kolik iraf? ádná, auto je plné slonù.
Pøijde pán do knihovny: Máte knihu o stihomamu? Knihovnice šeptá: Je pøímo za vámi.
Proè mìl poèítaè rımu? Nechal otevøená okna.
Kolik programátorù je potøeba na vımìnu árovky? Ani jeden, to je chyba hardwaru.
Stojí dvì krávy na pastvì. První udìlá bú. Druhá se zamraèí: No vidíš, to jsem chtìla øíct já!
Mami, proè je pes celı zelenı? Hráli jsme si na malíøe.
Potkají se dva hlemıdi a jeden má na hlavì bouli. Co se ti stalo? Pøedjela mì elva.
Proè nosíš dvoje hodinky? Jedny se pøedbíhají a druhé zpoïují, tak si udìlám prùmìr.
Jak se øíká ovci bez nohou? Obláèek.
Jakı je nejstudenìjší zimní sport? Èekání na tramvaj.
Co øekne jeek, kdy narazí do kaktusu? Ahoj, mami!
Co udìlá ryba, kdy spadne do vody? Nic, je to ryba.
Pepíèku, proè nejíš polévku? Nemám líci. A proè jsi to neøekl? Protoe jsem polévku nechtìl.
Tati, je pravda, e uèitelé vìdí všechno? Je. A proè se nás tedy poøád na nìco ptají?
Co má ètyøi nohy a nikam nedojde? Stùl.
Co stojí celı ivot v koutì a pøitom procestuje svìt? Poštovní známka.
Co má krk, a pøitom nemá hlavu? Láhev.
Co udìlá baterka, kdy ji nìkdo urazí? Poøádnì ho nabije.
Pane doktore, kdy se dotknu prstem nosu, bolí to. Kdy se dotknu kolena, taky to bolí. Máte zlomenı prst.
Sestøi, pacient v èekárnì tvrdí, e je neviditelnı. Øeknìte mu, e ho dnes nemùu vidìt.
Tati, jak bylo ve škole? Dobøe, jen tam zítra musím zase.
Jak se jmenuje tuèòák na poušti? Ztracenı.
Pøijde kùò do hospody. Hostinskı se ptá: Proè ten dlouhı oblièej?
Co øekne jedna zeï druhé zdi? Sejdeme se na rohu.
Jak se jmenuje pes, kterı umí kouzlit? Labrakadabrador.
Co zavolá šnek, kdy se sveze na elvì? Juchù!
Kdo je nejsilnìjší zvíøe? Hlemıï, celı den nosí na zádech dùm.
Které zvíøe spoøádá nejménì jídla? Mol, ten jí jenom díry.
Jak se dostane slon na strom? Sedne si na alud a poèká.
Proè mají sloni vrásky? Zkoušel jsi nìkdy slona vyehlit?
Tati, umíš psát potmì? Umím. Tak zhasni a podepiš mi ákovskou.
Paní uèitelko, mùete nìkoho potrestat za nìco, co neudìlal? Nemùu. Tak to je dobøe, já jsem neudìlal úkol.
Pepíèku, kde ses narodil? V Praze. A v které èásti? Celı, paní uèitelko.
Dìti, kdo je línı, a se postaví. Všichni stojí, jen Pepíèek sedí. Pepíèku, ty nevstaneš? Nechce se mi.
Tati, v zemìpisu jsem byl nejlepší! Paní uèitelka se ptala, kolik nohou má slon, a já øekl pìt. A kolik jich má? Ètyøi, ale já byl nejblí.
Mami, dáš mi deset korun pro jednoho chudáka? Hodnı chlapec! A kde ten chudák je? Tamhle prodává zmrzlinu.
Tati, pomùeš mi s úkolem? Ne, to by nebylo správné. Já vím, ale zkus to aspoò.
Proè jdeš pozdì? U školy je cedule: Pozor, škola, zpomalte!
Co vznikne, kdy zkøííš ovci s klokanem? Vlnìnı svetr s kapsou.
Co vznikne, kdy zkøííš koèku s papouškem? Koèka, která se sama ptá, co bude k veèeøi.
Proè chodí policisté ve dvojicích? Jeden umí èíst a druhı psát.
Jeden blázen povídá: Já jsem Napoleon. Kdo ti to øekl? Pán Bùh. Ozve se druhı: Já nic takového neøíkal!
Sedí dva rybáøi u vody u šest hodin. Jeden si povzdechne a druhı se ohradí: Pøišel jsi rybaøit, nebo kecat?
Proè rybáøi tolik pøehánìjí? Protoe ryby mlèí.
Optimista øíká: Horší u to bıt nemùe. Pesimista: Ale mùe.
Pane doktore, manel si myslí, e je lednièka. To nevadí. Vadí, on spí s otevøenou pusou a to svìtlo mì budí.
Pane doktore, dcera spolkla klíè od bytu! Zatím lezte domù oknem.
uk, uk. Kdo je tam? Kráva, co skáèe do øeèi. Kráva, co skáèe do... Bú!
Jak se jmenuje dinosaurus, kterı zná spoustu slov? Tezaurus.
Co dìlá lenochod na dovolené? Toté co doma.
Proè si lenochod nikdy nezlomí nohu? Nikdy nikam nespìchá.
Pepíèek pøijde ze školy: Tati, mám pro tebe dobrou a špatnou zprávu. Ta dobrá je, e jsem dostal jednièku. A ta špatná? e to není pravda.
Babièka se ptá vnuka: Co chceš bıt, a vyrosteš? Vnuk: Vyšší.
Tati, co je to ozvìna? Nevím, zeptej se jí.
Pane vrchní, mám v polévce vlas! A co byste chtìl za tu cenu, celou paruku?
Pane vrchní, jestli je tohle káva, pøineste mi èaj, a jestli je to èaj, pøineste mi kávu.
Proè nemùe kostra hrát na trumpetu? Nemá plíce.
Proè husy létají na jih? Protoe by to pìšky trvalo moc dlouho.
Co øekne velryba, kdy potká sardinku? Ahoj, konzervo!
Proè se kouzelník rozešel s kouzelnicí? Poøád mu mizela.
Proè chodí koèky rády na internet? Kvùli myši.
Pane doktore, bolí mì oko, kdykoli piju èaj. Zkuste z hrnku vytáhnout lièku.
Pepíèek píše dopis Jeíškovi: Milı Jeíšku, chci kolo. A jestli nebudeš mít, tak staèí brusle, ale dvì.
Co má oèi a nevidí? Brambora.
Jak poznáš, e je pes šastnı? Vrtí ocasem. A jak poznáš šastnou koèku? Nijak, ta ti to neøekne.
Maminko, proè je tatínek plešatı? Protoe hodnì pøemıšlí. A proè máš ty tolik vlasù? Jdi si hrát!
Policista zastaví øidièku: Jela jste osmdesát kilometrù za hodinu! To není moné, vyjela jsem teprve pøed deseti minutami.
Pepíèek vidí irafu: Tati, proè má irafa tak dlouhı krk? Protoe má hlavu tak daleko od tìla.
Víš, proè sova houká? Neumí pískat.
Pøijde zajíc k medvìdovi: Pùjèíš mi stovku? Nemám. A kdybys mìl? Tak bych ti ji taky nepùjèil.
Co dìlá krokodıl v obchodì s dámskımi kabelkami? Hledá maminku.
Proè nejezdí koèky na kole? Nemají palce na zvonek.
Tati, co je to dieta? To je, kdy maminka jí k veèeøi salát a já potají chleba se sádlem.
Pane doktore, nemùu spát. A co dìláte? Poèítám ovce. A pomáhá to? Ne, na osmi stech se vdycky zaseknu.
Proè mìl kalendáø strach? Jeho dny byly seètené.
Proè si uèitel vzal do tøídy ebøík? Aby jeho áci postoupili do vyšší tøídy.
Tati, kde jsou Alpy? Zeptej se maminky, ta všechno uklízí.
Maminko, mùu jít ven? S tìmi dìravımi ponokami? Ne, s Honzou od sousedù.
Jdou dva buøti po ulici a jeden se otoèí: Nevíš, kdo za námi jde? Ten s hoøèicí.
Potkají se dva kamarádi: Mùj dìda se doil sto let. Jak to dokázal? Nikdy nikam nespìchal.
Tati, co je to telepatie? To je, kdy maminka ví, co jsi provedl, døív ne jí to øeknu.
Pane doktore, vidím všechno dvakrát. Posaïte se na tu idli. Na kterou?
Jak se jmenuje pes bez nohou? To je jedno, stejnì nepøibìhne.
Pepíèek povídá: Tati, slyšel jsem, e mrkev je dobrá na oèi. Je. A u jsi vidìl zajíce s brılemi?
Proè nemùou dinosauøi tleskat? Protoe vyhynuli.
Ptá se malı jeek maminky: Mami, proè máme bodliny? Abychom se nemuseli èesat.
Víš, proè nechodí medvìd do školy? V zimì spí a v létì jsou prázdniny.
Paní uèitelka: Pepíèku, jakım jazykem mluví lidé v Brazílii? Pepíèek: Tím, co mají v puse.
Pane doktore, mám pocit, e jsem neviditelnı. Kdo to øekl?
Proè chodí tuèòáci ve smokingu? Nikdy nevìdí, kdy bude ples.
ák píše v testu: Voda vøe pøi devadesáti stupních. Uèitel: Ne, pøi sto! ák: Aha, ten pravı úhel byl devadesát.
Pøijde Ïábel do hospody a objedná si èaj. Hostinskı se diví: ádnou ohnivou vodu? Kdepak, já mám doma tepla dost.
Pepíèku, víš, co je to zájmeno? Jo, to je slovo, které zaskakuje za jméno, kdy je jméno nemocné.
Pane doktore, mùj syn si myslí, e je slepice. A proè jste s ním nepøišla døív? Potøebovali jsme vajíèka.
Proè nevyhazují Skotové staré kalendáøe? Èekají, a se zase budou hodit.
Skot najde na chodníku náplast. Pøijde domù a hledá, kde by se øíznul.
Pepíèek pøinese vysvìdèení a tatínek zbledne: Samé pìtky! Ale tati, aspoò vidíš, e neopisuju.
Pepíèku, proè máš v úkolu tolik chyb? Tatínek nemìl èas.
Dìti, které zvíøe je nejvìrnìjší? Blecha, paní uèitelko. Jakmile si jednou najde psa, u ho neopustí.
Pane doktore, jak dlouho budu ít? Kouøíte? Ne. Pijete? Ne. Chodíte za zábavou? Ne. A na co potøebujete ít dlouho?
Pøijde pán do banky: Chtìl bych si pùjèit peníze. A na co? Na splátku té minulé pùjèky.
Proè nosíš deštník, kdy neprší? Protoe kdy ho nemám, vdycky zaène pršet.
Pepíèku, kde máš úkol? Seral ho pes. A tomu mám vìøit? Ano, paní uèitelko, musel jsem ho dlouho pøemlouvat.
Pane doktore, spolkl jsem harmoniku. Buïte rád, e nehrajete na klavír.
Hajnı pøistihne pána u rybníka: Tady se nesmí chytat ryby! Já nechytám, jen koupu èerva.
Pøijde pán do zverimexu: Chtìl bych papouška, kterı mluví. Tenhle umí pìt jazykù. A kolik stojí? To vám øekne sám.
Sedí dvì mouchy na stropì a jedna povídá: Lidé jsou divní. Postaví si strop, a chodí po podlaze.
Proè si pavouk nekupuje boty? Na osm nohou by utratil celou vıplatu.
Proè nechodí stonoka hrát fotbal? Ne si zaváe tkanièky, je po zápase.
Proè koèky nepijí kávu? Pak by nemohly spát šestnáct hodin dennì.
Proè mají irafy tak dlouhé nohy? Aby dosáhly na zem.
Proè má velbloud hrb? Bez hrbu by to byl kùò.
Tatínek slíbí Pepíèkovi stovku za kadou jednièku. Druhı den Pepíèek hlásí: Tati, dneska jsem ti ušetøil stovku.
Pepíèku, vyjmenuj roèní období. Zima, jaro, léto a prázdniny.
Soused si stìuje: Váš pes celou noc štìká. To nevadí, on si pøes den poøádnì odpoèine.
Proè si bereš na ryby budík? Abych nezaspal, a zaènou brát.
Pane vrchní, je to kuøe èerstvé? Ještì ráno bìhalo po dvoøe. A proè je tak tuhé? Bìhalo dlouho.
Turista potká na horách baèu: Jaké bude zítra poèasí? Takové, jaké bude. A jak to víte? U tu iju šedesát let.
Tati, proè mají sloni chobot? Protoe by jim kapsa na nose neslušela.
Mami, je pravda, e z prachu jsme vzešli a v prach se obrátíme? Ano. Tak to pod mou postelí nìkdo buï pøichází, nebo odchází.
Co øíká vodník, kdy nestíhá? Mám toho nad hlavu.
Potkají se dva èerti: Jak se máš? Pekelnì dobøe.
Uèitelka: Pepíèku, kdy mám v jedné ruce pìt jablek a ve druhé šest, co mám? Poøádnì velké ruce, paní uèitelko.
Maminka: Pepíèku, kdo snìdl všechny koláèe? Nevím, mami, byl jsem celı den doma sám.
Manelka: Miláèku, jak se ti líbí mùj novı úèes? Manel: Ty máš novı úèes?
Proè se zebra nikdy neztratí? Má na sobì èárovı kód.
Lékaø: Øeknìte Á. Pacient: Á. Lékaø: Vıbornì, a teï mi øeknìte, co vás trápí. Pacient: e poøád musím øíkat Á.
Pepíèek vyhrál soutì o nejlínìjšího kluka ve tøídì. Pro cenu si u nedošel.
Proè nosí Pepíèek do školy ebøík? Protoe chce jít na vysokou.
