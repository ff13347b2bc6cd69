Praha
Brno
Ostrava
Plzeò
Liberec
Olomouc
Èeské Budìjovice
Hradec Králové
Ústí nad Labem
Pardubice
Zlín
Havíøov
Kladno
Most
Opava
Frýdek-Místek
Karviná
Jihlava
Teplice
Dìèín
Karlovy Vary
Chomutov
Jablonec nad Nisou
Mladá Boleslav
Prostìjov
Pøerov
Èeská Lípa
Tøebíè
Tøinec
Tábor
Znojmo
Pøíbram
Cheb
Kolín
Trutnov
Orlová
Písek
Kromìøíž
Šumperk
Vsetín
Valašské Meziøíèí
Litvínov
Nový Jièín
Uherské Hradištì
Hodonín
Èeský Tìšín
Bøeclav
Krnov
Litomìøice
Sokolov
Havlíèkùv Brod
Chrudim
Strakonice
Kopøivnice
Klatovy
Bohumín
Jindøichùv Hradec
Vyškov
Blansko
Žïár nad Sázavou
Kutná Hora
Beroun
Náchod
Mìlník
Jirkov
Uherský Brod
Žatec
Louny
Kadaò
Benešov
Hranice
Otrokovice
Rožnov pod Radhoštìm
Kralupy nad Vltavou
Bruntál
Pelhøimov
Ostrov
Jièín
Svitavy
Rakovník
Dvùr Králové nad Labem
Slaný
Nymburk
Vrchlabí
Podìbrady
Èelákovice
Roudnice nad Labem
Turnov
Domažlice
Rokycany
Tachov
Mariánské Láznì
Františkovy Láznì
Aš
Jáchymov
Èeský Krumlov
Prachatice
Vimperk
Sušice
Horažïovice
Daèice
Telè
Moravské Budìjovice
Velké Meziøíèí
Nové Mìsto na Moravì
Bystøice nad Pernštejnem
Humpolec
Pacov
Vlašim
Sedlèany
Votice
Milevsko
Sobìslav
Sezimovo Ústí
Veselí nad Lužnicí
Tøeboò
Kaplice
Trhové Sviny
Vodòany
Blatná
Nepomuk
Pøeštice
Stod
Støíbro
Kralovice
Nýøany
Horšovský Týn
Rumburk
Varnsdorf
Šluknov
Frýdlant
Hrádek nad Nisou
Nový Bor
Mimoò
Doksy
Semily
Lomnice nad Popelkou
Nová Paka
Hoøice
Jaromìø
Nové Mìsto nad Metují
Broumov
Police nad Metují
Rychnov nad Knìžnou
Kostelec nad Orlicí
Vysoké Mýto
Litomyšl
Polièka
Ústí nad Orlicí
Èeská Tøebová
Lanškroun
Žamberk
Králíky
Moravská Tøebová
Zábøeh
Mohelnice
Litovel
Unièov
Šternberk
Jeseník
Zlaté Hory
Rýmaøov
Hluèín
Kravaøe
Bílovec
Studénka
Fulnek
Odry
Frenštát pod Radhoštìm
Frýdlant nad Ostravicí
Jablunkov
Bystøice pod Hostýnem
Holešov
Kyjov
Veselí nad Moravou
Strážnice
Bzenec
Mikulov
Valtice
Hustopeèe
Ivanèice
Moravský Krumlov
Rosice
Kuøim
Tišnov
Boskovice
Letovice
Slavkov u Brna
Buèovice
Židlochovice
Pohoøelice
Lysá nad Labem
Øíèany
Èernošice
Dobøíš
Hoøovice
Úvaly
Neratovice
Mnichovo Hradištì
Bìlá pod Bezdìzem
Benátky nad Jizerou
Èáslav
Uhlíøské Janovice
Zruè nad Sázavou
Ledeè nad Sázavou
Svìtlá nad Sázavou
Chotìboø
Pøelouè
Heømanùv Mìstec
Hlinsko
Skuteè
Holice
Lovosice
Bílina
Duchcov
Krupka
Štìtí
Podboøany
Chodov
Nejdek
Loket
Horní Slavkov
Toužim
Beèov nad Teplou
Kraslice
Luhaèovice
Vizovice
Slavièín
Valašské Klobouky
Uherský Ostroh
Napajedla
Chropynì
Tovaèov
Lipník nad Beèvou
Kojetín
Konice
Velká Bystøice
Hulín
Brandýs nad Labem-Stará Boleslav
