Labe
Vltava
Morava
Odra
Dyje
Ohøe
Sázava
Berounka
Jizera
Lužnice
Otava
Svratka
Jihlava
Oslava
Beèva
Opava
Ostravice
Olše
Mže
Radbuza
Úhlava
Úslava
Støela
Litavka
Lomnice
Blanice
Volyòka
Malše
Nežárka
Želivka
Doubrava
Chrudimka
Louèná
Orlice
Divoká Orlice
Tichá Orlice
Metuje
Úpa
Malá Úpa
Cidlina
Mrlina
Výrovka
Plouènice
Bílina
Smìdá
Lužická Nisa
Jeøice
Mandava
Køinice
Kamenice
Svitava
Svitávka
Bobrava
Jevišovka
Rokytná
Želetavka
Moravská Dyje
Tøebùvka
Moravská Sázava
Desná
Branná
Krupá
Oskava
Mírovka
Bystøice
Haná
Valová
Romže
Blata
Hlouèela
Moštìnka
Rusava
Døevnice
Olšava
Kyjovka
Trkmanka
Velièka
Okluky
Vlára
Senice
Vsetínská Beèva
Rožnovská Beèva
Juhynì
Moravice
Opavice
Osoblaha
Èerná Opava
Bílá Opava
Hvozdnice
Èižina
Lubina
Jièínka
Sedlnice
Luha
Ondøejnice
Èeladenka
Èerná Ostravice
Bílá Ostravice
Morávka
Olešná
Luèina
Stonávka
Petrùvka
Ropièanka
Bìlá
Vidnávka
Bílé Labe
Malé Labe
Stìnava
Olešenka
Zdobnice
Dìdina
Knìžná
Tøebovka
Novohradka
Krounka
Klejnárka
Vrchlice
Šembera
Javorka
Jizerka
Mumlava
Mohelka
Žehrovka
Klenice
Zábrdka
Vlkava
Pšovka
Libìchovka
Panenský potok
Robeèský potok
Srpina
Bouølivec
Chomutovka
Blšanka
Liboc
Rolava
Svatava
Teplá
Odrava
Plesná
Klabava
Javornice
Rakovnický potok
Lodìnice
Tøemošná
Zubøina
Merklínka
Úterský potok
Bradava
Angel
Kocába
Mastník
Botiè
Rokytka
Šárecký potok
Dalejský potok
Kunratický potok
Teplá Vltava
Studená Vltava
Poleènice
Køemžský potok
Stropnice
Èerná
Draèice
Smutná
Žirovnice
Vydra
Køemelná
Ostružná
Losenice
Skalice
Trnava
Šlapanka
Sázavka
Jevanský potok
Chotýšanka
Køetínka
Litava
Øíèka
Punkva
Balinka
Jihlávka
Brtnice
Nedvìdièka
Louèka
Fryšávka
Bobrùvka
Libochovka
Jílovský potok
