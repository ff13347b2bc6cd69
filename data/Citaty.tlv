Bez práce nejsou koláèe.
Kdo jinému jámu kopá, sám do ní padá.
Ranní ptáèe dál doskáèe.
Co mùeš udìlat dnes, neodkládej na zítøek.
Le má krátké nohy.
Komu se nelení, tomu se zelení.
Kdo se smìje naposled, ten se smìje nejlépe.
Mluviti støíbro, mlèeti zlato.
Tichá voda bøehy mele.
Jablko nepadá daleko od stromu.
Všeho s mírou.
Kdo šetøí, má za tøi.
Èistota pùl zdraví.
Darovanému koni na zuby nehleï.
Lepší vrabec v hrsti neli holub na støeše.
Kdo nic nedìlá, nic nezkazí.
Bez penìz do hospody nelez.
Hlad je nejlepší kuchaø.
Kde se kácí les, létají tøísky.
Mráz kopøivu nespálí.
Na hrubı pytel hrubá záplata.
Sytı hladovému nevìøí.
Vrána k vránì sedá, rovnı rovného si hledá.
Co na srdci, to na jazyku.
Pıcha pøedchází pád.
Ruka ruku myje.
Kdy se dva perou, tøetí se smìje.
Kdo chce psa bít, hùl si vdycky najde.
Pes, kterı štìká, nekouše.
Opakování je matka moudrosti.
Trpìlivost rùe pøináší.
Kdo hledá, najde.
Konec dobrı, všechno dobré.
Všude dobøe, doma nejlépe.
Zvyk je elezná košile.
Dvakrát mìø, jednou øe.
Šaty dìlají èlovìka.
Vlk se naral a koza zùstala celá.
Nehas, co tì nepálí.
Kdo seje vítr, sklízí bouøi.
Jak se do lesa volá, tak se z lesa ozıvá.
Kadı zaèátek je tìkı.
Chybami se èlovìk uèí.
Kuj elezo, dokud je havé.
Na kadém šprochu pravdy trochu.
Ráno moudøejší veèera.
Nechval dne pøed veèerem.
Dobrá rada nad zlato.
Kdo døív pøijde, ten døív mele.
Host do domu, Bùh do domu.
Bliší košile neli kabát.
Všechno zlé je k nìèemu dobré.
Sejde z oèí, sejde z mysli.
Lepší pozdì neli nikdy.
Komu není rady, tomu není pomoci.
Kdo je zvìdavı, bude brzy starı.
Pomalu, ale jistì.
Malé ryby, taky ryby.
Kdo uteèe, vyhraje.
Nejlepší obrana je útok.
Kdo se ptá, nebloudí.
Ryba smrdí od hlavy.
Hloupı, kdo dává, hloupìjší, kdo nebere.
Boí mlıny melou pomalu, ale jistì.
Kdo mae, ten jede.
Èas jsou peníze.
Sliby se slibují, blázni se radují.
Co je doma, to se poèítá.
Kdo chce, hledá zpùsoby, kdo nechce, hledá dùvody.
Práce šlechtí èlovìka.
Štìstí pøeje pøipravenım.
Stará láska nerezaví.
Láska prochází aludkem.
Oko za oko, zub za zub.
Kolik øeèí umíš, tolikrát jsi èlovìkem.
Všechny cesty vedou do Øíma.
Risk je zisk.
Zakázané ovoce nejlépe chutná.
Nouze nauèila Dalibora housti.
Dvakrát dává, kdo rychle dává.
Pod svícnem bıvá nejvìtší tma.
Kdo mlèí, souhlasí.
S jídlem roste chu.
Kdo pozdì chodí, sám sobì škodí.
Sto lidí, sto chutí.
Jakı pán, takovı krám.
Kde nic není, ani smrt nebere.
Lehce nabyl, lehce pozbyl.
Vrána vránì oèi nevyklove.
Co tì nezabije, to tì posílí.
Kdo chce kam, pomozme mu tam.
Hnìv je špatnı rádce.
Strach má velké oèi.
Chytrému napovìz, hloupého trkni.
Dobré slovo i elezné dveøe otevøe.
Dnes mnì, zítra tobì.
Tak dlouho se chodí se dbánem pro vodu, a se ucho utrhne.
Kdo se bojí, nesmí do lesa.
Neøíkej hop, dokud nepøeskoèíš.
Kdy kocour není doma, myši mají pré.
Kdo nepracuje, a nejí.
Ryba i host tøetí den smrdí.
Peníze nesmrdí.
Pravda vítìzí.
Pravda a láska musí zvítìzit nad lí a nenávistí.
Národ sobì.
Škola hrou.
Nebojte se a nekraïte.
Pøišel jsem, vidìl jsem, zvítìzil jsem.
Kostky jsou vreny.
Vím, e nic nevím.
Myslím, tedy jsem.
A pøece se toèí!
Dejte mi pevnı bod a pohnu Zemí.
Heuréka!
Bıt, èi nebıt, to je oè tu bìí.
Poznej sám sebe.
Umìní je dlouhé, ivot krátkı.
Ve zdravém tìle zdravı duch.
Chceš-li mír, pøipravuj se na válku.
Chléb a hry.
Rozdìl a panuj.
Všechno plyne.
Èlovìk míní, Pán Bùh mìní.
Doma není nikdo prorokem.
Kdo je bez viny, a hodí kamenem.
Nesuïte, abyste nebyli souzeni.
Miluj bliního svého jako sebe samého.
Na poèátku bylo slovo.
Hledejte, a naleznete.
Všechno má svùj èas.
Marnost nad marnost, všechno je marnost.
Nic nového pod sluncem.
Cesta do pekel je dládìna dobrımi úmysly.
Sláva vítìzùm, èest poraenım.
Jeden za všechny, všichni za jednoho.
Kde se pivo vaøí, tam se dobøe daøí.
Martin pøijede na bílém koni.
Medardova kápì ètyøicet dní kape.
Bøezen, za kamna vlezem.
Duben, ještì tam budem.
Máj, vyenem krávy v háj.
Na Novı rok o slepièí krok.
Svatá Lucie noci upije a dne nepøidá.
Únor bílı, pole sílí.
Studenı máj, v stodole ráj.
Na Hromnice o hodinu více.
Svatá Markéta hodila srp do ita.
Pro dobrotu na ebrotu.
Ze dvou zel vyber menší.
Mnoho psù, zajícova smrt.
Chudoba cti netratí.
Kdo chce s vlky íti, musí s nimi vıti.
Neštìstí nechodí po horách, ale po lidech.
Jak si kdo ustele, tak si lehne.
Nekupuj zajíce v pytli.
Pozdì bycha honit.
Co se v mládí nauèíš, ve stáøí jako kdy najdeš.
Uèenı z nebe nespadl.
Mladı zahálèivı, starı ebravı.
Doèkej èasu jako husa klasu.
Stokrát nic umoøilo osla.
Moudøejší ustoupí.
Kdo se moc ptá, moc se dozví.
Kadá liška svùj ocas chválí.
Jez do polosyta, pij do polopita.
Kdo si poèká, ten se doèká.
Starého psa novım kouskùm nenauèíš.
Co Èech, to muzikant.
Za málo penìz málo muziky.
Jedna vlaštovka jaro nedìlá.
Kdo le, ten krade.
Pomoz si sám a Pán Bùh ti pomùe.
Kadı je strùjcem svého štìstí.
Co oèi nevidí, to srdce nebolí.
Víc hlav víc ví.
Mnoho kuchaøù, pøesolená polévka.
Lepší jednou vidìt ne stokrát slyšet.
Promluv, abych tì vidìl.
Vánoce na blátì, Velikonoce na ledì.
Do tøetice všeho dobrého i zlého.
V nouzi poznáš pøítele.
Nové koštì dobøe mete.
Není všechno zlato, co se tøpytí.
Líná huba, holé neštìstí.
Kdo pozdì pøichází, toho potrestá ivot.
Zlaté èeské ruèièky.
Ó, svatá prostoto!
A ije republika!
Vìrni zùstaneme.
